#pragma once
// Output templates: a text with numeric ("##.##", "$$###.##"), first-character
// ("!") and fixed text ("\  \") fields; values are poured in in order and
// every other character is copied. Lays out every number, date and
// fixed-width text of the screens and reports.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tw {

// A 16-bit integer, an amount or a text.
using TemplateValue = std::variant<int, double, std::string>;
// The same without a copy of the text, for templates filled once a line.
using TemplateArg = std::variant<int, double, std::string_view>;

// A template read once into its literal runs and fields, so that a report
// filling it for every line does not scan the template again.
class ParsedTemplate {
 public:
  ParsedTemplate() = default;
  explicit ParsedTemplate(std::string_view tmpl);

  // Appends the template filled with `values` to `out` (the walk described
  // for FormatTemplate).
  void AppendTo(std::string& out, std::span<const TemplateArg> values) const;
  std::string Format(std::span<const TemplateArg> values) const;
  // The template filled with `values`, written into `scratch`: a report
  // filling it for every line keeps the same room and never clears it.
  // The text lasts until `scratch` next changes; no value may view it.
  std::string_view Fill(std::string& scratch, std::span<const TemplateArg> values) const;

 private:
  // What a field does with its value; a plain whole-number field (neither
  // "$$" nor a point) has a layout of its own, the commonest there is.
  enum class Kind : std::uint8_t { kPlainNumber, kNumber, kFirstCharacter, kText };
  // A literal this short is copied as one block of this size: the bytes
  // after it are written over by what follows or cut off.
  static constexpr std::size_t kShortLiteral = 16;
  // The literal before a field, printed first: every literal goes with
  // the field after it, and one at the end stands alone, so a pass steps
  // over fields only.
  struct Prefix {
    std::array<char, kShortLiteral> block{};  // a short literal
    std::string long_text;                    // one longer than the block
    std::size_t size = 0;
  };
  struct Field {
    Prefix prefix;
    Kind kind = Kind::kNumber;
    int width = 0;     // the field's output width
    int decimals = 0;  // kNumber: the "#" after the point
    bool has_point = false;
    bool dollar = false;  // kNumber: the field begins with "$$"
    // kPlainNumber: the values below this fit the field with at most four
    // digits, laid out from a table.
    unsigned small_limit = 0;
  };
  struct Pass {
    std::size_t next = 0;  // the first value not yet poured in
    bool stopped = false;  // the values ran out before the template did
  };
  // Writes one pass over the template at `begin`, which has pass_room_
  // bytes; returns the end of what it wrote.
  char* WritePass(char* begin, std::span<const TemplateArg> values, Pass& pass) const;
  std::size_t FillFrom(std::string& room, std::size_t start,
                       std::span<const TemplateArg> values) const;
  static char* PutPrefix(char* p, const Prefix& prefix);
  // Each writes its field at `p` and returns the end of what it wrote.
  static char* PutNumber(char* p, const Field& field, double value);
  static char* PutInteger(char* p, const Field& field, int value);
  static char* PutPlainWhole(char* p, const Field& field, int value);
  static char* PutAmount(char* p, const Field& field, double value);
  static char* PutUnits(char* p, const Field& field, bool negative, std::uint64_t units,
                        double value);
  static char* PutFitting(char* p, const Field& field, bool negative, std::uint64_t units);
  static char* PutDigits(char* p, const Field& field, bool negative, std::string_view digits,
                         double value);

  std::vector<Field> fields_;
  Prefix tail_;                // the literal after the last field
  std::size_t pass_room_ = 0;  // the most one pass over the template prints
};

std::string FormatTemplate(std::string_view tmpl, const std::vector<TemplateValue>& values);

// An amount in whole cents, rounded as a "##.##" field rounds it (halves
// away from zero on the decimal value), so a comparison in cents agrees
// with what the screen shows.
std::int64_t AmountInCents(double value);

// Whether a balance, as shown to the cent, is below `limit_cents` (the
// highlight of a balance under a minimum, on the screen and in reports).
bool BelowInCents(double balance, std::int64_t limit_cents);

}  // namespace tw

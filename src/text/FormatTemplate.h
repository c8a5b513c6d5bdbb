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

 private:
  enum class Kind : std::uint8_t { kLiteral, kNumber, kFirstCharacter, kText };
  // A literal this short is copied as one block of this size: the bytes
  // after it are written over by what follows or cut off.
  static constexpr std::size_t kShortLiteral = 16;
  struct Element {
    Kind kind = Kind::kLiteral;
    std::string literal;  // kLiteral
    int width = 0;        // the field's output width
    int decimals = 0;     // kNumber: the "#" after the point
    bool has_point = false;
    bool dollar = false;  // kNumber: the field begins with "$$"
    bool plain = false;   // kNumber: neither "$$" nor a point
    // A short literal just before the element, printed first: a field
    // takes the one before it, so a pass steps over fields only.
    std::array<char, kShortLiteral> prefix{};
    std::size_t prefix_size = 0;
  };
  // Each writes its field at `p` and returns the end of what it wrote.
  static char* PutNumber(char* p, const Element& field, double value);
  static char* PutInteger(char* p, const Element& field, int value);
  void TakeShortLiteralsAsPrefixes();
  static char* PutPlainWhole(char* p, const Element& field, int value);
  static char* PutUnits(char* p, const Element& field, bool negative, std::uint64_t units,
                        double value);
  static char* PutFitting(char* p, const Element& field, bool negative, std::uint64_t units);
  static char* PutDigits(char* p, const Element& field, bool negative, std::string_view digits,
                         double value);

  std::vector<Element> elements_;
  bool has_fields_ = false;
  std::size_t pass_room_ = 0;  // the most one pass over the template prints
};

std::string FormatTemplate(std::string_view tmpl, const std::vector<TemplateValue>& values);

// An amount in whole cents, rounded as a "##.##" field rounds it (halves
// away from zero on the decimal value), so a comparison in cents agrees
// with what the screen shows.
std::int64_t AmountInCents(double value);

}  // namespace tw

#include "text/FormatTemplate.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "text/ErrorCode.h"

namespace tw {

namespace {

// Rounding works on the value as written in decimal: the shortest digits
// that read back as the same double, at most this many, so 0.565 and 2.675
// round up like the decimal amounts they stand for.
constexpr int kSignificantDigits = 16;
// How far a number may overflow its field and still be printed in full.
constexpr int kMaxOverflow = 4;

// The quick rounding works on the scaled double itself; it is taken only
// where it cannot disagree with the decimal digits: below this size, and
// farther from a half than the error of the double and of its digits.
constexpr double kQuickLimit = 1e15;
constexpr double kTieMargin = 1e-12;
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr int kQuickDecimals = 9;
// "00" to "99", two digits at a time.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The whole numbers laid out from a table: at most this many digits.
constexpr int kSmallDigits = 4;
// By field width, the first number too large for the table's layout.
constexpr unsigned kSmallLimits[] = {0, 10, 100, 1000, 10000};
// The most digits before the point of an amount quick rounding takes.
constexpr int kMaxWholeDigits = 16;

// Every number below 10,000 as four characters, blanks before its digits,
// and four spare blanks at the end, so that any four in a row of the
// table can be copied.
constexpr auto kRightAligned = [] {
  std::array<char, 4 * 10000 + 4> table{};
  table.fill(' ');
  for (unsigned n = 0; n < 10000; ++n) {
    char* text = &table[4 * n];
    unsigned rest = n;
    for (int i = 3; i >= 0; --i) {
      text[i] = static_cast<char>('0' + rest % 10);
      rest /= 10;
      if (rest == 0) break;
    }
  }
  return table;
}();

struct NumericShape {
  int width = 0;
  int decimals = 0;
  bool has_point = false;
  bool dollar = false;
};

// The field that starts at `pos`, or none (width 0) when a literal does.
NumericShape ScanNumericField(std::string_view t, std::size_t pos) {
  NumericShape field;
  std::size_t i = pos;
  if (t.substr(i, 2) == "$$") {
    field.dollar = true;
    i += 2;
  } else if (!(t[i] == '#' || (t[i] == '.' && i + 1 < t.size() && t[i + 1] == '#'))) {
    return field;
  }
  while (i < t.size() && t[i] == '#') ++i;
  if (i < t.size() && t[i] == '.') {
    field.has_point = true;
    ++i;
    while (i < t.size() && t[i] == '#') {
      ++i;
      ++field.decimals;
    }
  }
  field.width = static_cast<int>(i - pos);
  return field;
}

// The width of the fixed text field "\  \" that starts at `pos`, or 0.
int ScanTextField(std::string_view t, std::size_t pos) {
  if (t[pos] != '\\') return 0;
  std::size_t i = pos + 1;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i >= t.size() || t[i] != '\\') return 0;
  return static_cast<int>(i - pos + 1);
}

double NumberOf(const TemplateArg& value) {
  if (const int* i = std::get_if<int>(&value)) return *i;
  if (const double* d = std::get_if<double>(&value)) return *d;
  RaiseError(err::kTypeMismatch);
}

std::string_view TextOf(const TemplateArg& value) {
  if (const std::string_view* s = std::get_if<std::string_view>(&value)) return *s;
  RaiseError(err::kTypeMismatch);
}

// |value| x 10^decimals rounded half away from zero, straight from the
// double, when that is certain to agree with the decimal digits; false
// when the digits must decide.
bool QuickScaled(double value, int decimals, std::uint64_t& scaled_units) {
  if (decimals > kQuickDecimals) return false;
  double scaled = std::fabs(value) * kPowersOfTen[decimals];
  if (!(scaled < kQuickLimit)) return false;  // also NaN
  // The cut toward zero is the floor of a value this size, and needs no call.
  double whole = static_cast<double>(static_cast<std::uint64_t>(scaled));
  double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) <= kTieMargin * (scaled + 1)) return false;
  scaled_units = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  return true;
}

// |value| rounded to `decimals` places, halves away from zero, as the digits
// of |value| x 10^decimals without leading zeros ("" for zero).
std::string RoundedDigits(double value, int decimals) {
  std::uint64_t units = 0;
  if (QuickScaled(value, decimals, units)) return units == 0 ? "" : std::to_string(units);

  std::string digits;
  char buf[64];
  auto shortest =
      std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific);
  *shortest.ptr = '\0';
  // d.ddde+x holds its digits and a point before the exponent.
  if (std::strchr(buf, 'e') - buf > kSignificantDigits + 1)
    std::snprintf(buf, sizeof buf, "%.*e", kSignificantDigits - 1, std::fabs(value));
  std::string mantissa;
  for (const char* p = buf; *p && *p != 'e'; ++p)
    if (*p != '.') mantissa += *p;
  int exponent = std::atoi(std::strchr(buf, 'e') + 1);

  // Digits that stand before the rounding place.
  int kept = exponent + 1 + decimals;
  if (kept < 0) return "";
  if (kept >= static_cast<int>(mantissa.size())) {
    digits = mantissa + std::string(kept - mantissa.size(), '0');
  } else {
    digits = mantissa.substr(0, kept);
    if (mantissa[kept] >= '5') {
      int i = kept - 1;
      for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits.insert(digits.begin(), '1');
      }
    }
  }
  std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "" : digits.substr(first);
}

// "%" and the value in scientific notation.
char* PutScientific(char* p, double value) {
  *p++ = '%';
  char buf[32];
  int n = std::snprintf(buf, sizeof buf, "%.6E", value);
  return std::copy_n(buf, n, p);
}

char* Put(char* p, std::string_view text) {
  return std::copy(text.begin(), text.end(), p);
}

// Blanks for a field, written as one block of this size when the field is
// no wider: every field has this much room, and what passes its end is
// written over by what follows or cut off.
constexpr int kBlankBlock = 32;
constexpr auto kBlanks = [] {
  std::array<char, kBlankBlock> blanks{};
  blanks.fill(' ');
  return blanks;
}();

void PutBlanks(char* p, int width) {
  if (width <= kBlankBlock) {
    std::memcpy(p, kBlanks.data(), kBlankBlock);
  } else {
    std::memset(p, ' ', static_cast<std::size_t>(width));
  }
}

char* PutText(char* p, int width, std::string_view text) {
  std::string_view shown = text.substr(0, static_cast<std::size_t>(width));
  PutBlanks(p, width);
  std::memcpy(p, shown.data(), shown.size());
  return p + width;
}

// The most a numeric field can print: its width and an overflow of four
// positions with the "%", or the "%" and the scientific form.
constexpr int kScientificRoom = 16;
int MostPrinted(int width) {
  return std::max(width + kMaxOverflow + 1, kScientificRoom);
}

// The room one field takes in a pass: what it prints, and its blanks' block.
int FieldRoom(int printed) {
  return std::max(printed, kBlankBlock);
}

}  // namespace

ParsedTemplate::ParsedTemplate(std::string_view tmpl) {
  std::string literal;
  auto take_prefix = [&](Prefix& prefix) {
    prefix.size = literal.size();
    if (literal.size() <= kShortLiteral) {
      std::copy(literal.begin(), literal.end(), prefix.block.begin());
    } else {
      prefix.long_text = literal;
    }
    pass_room_ += literal.size();
    literal.clear();
  };
  pass_room_ = kShortLiteral;  // a prefix's block may pass the end of the last
  for (std::size_t pos = 0; pos < tmpl.size();) {
    char c = tmpl[pos];
    if (c == '_' && pos + 1 < tmpl.size()) {
      literal += tmpl[pos + 1];
      pos += 2;
      continue;
    }
    Field field;
    NumericShape numeric = ScanNumericField(tmpl, pos);
    if (numeric.width) {
      const bool plain = !numeric.has_point && !numeric.dollar;
      field.kind = plain ? Kind::kPlainNumber : Kind::kNumber;
      field.width = numeric.width;
      field.decimals = numeric.decimals;
      field.has_point = numeric.has_point;
      field.dollar = numeric.dollar;
      field.small_limit = plain ? kSmallLimits[std::min(field.width, kSmallDigits)] : 0;
    } else if (int text_width = ScanTextField(tmpl, pos)) {
      field.kind = Kind::kText;
      field.width = text_width;
    } else if (c == '!') {
      field.kind = Kind::kFirstCharacter;
      field.width = 1;
    } else {
      literal += c;
      ++pos;
      continue;
    }
    take_prefix(field.prefix);
    pass_room_ +=
        static_cast<std::size_t>(field.kind == Kind::kPlainNumber || field.kind == Kind::kNumber
                                     ? FieldRoom(MostPrinted(field.width))
                                     : FieldRoom(field.width));
    pos += static_cast<std::size_t>(field.width);
    fields_.push_back(std::move(field));
  }
  take_prefix(tail_);
}

char* ParsedTemplate::PutNumber(char* p, const Field& field, double value) {
  // Totals of a damaged file can overflow; they are shown, marked, as the
  // widest of numbers.
  if (!std::isfinite(value)) return PutScientific(p, value);
  std::uint64_t units = 0;
  if (QuickScaled(value, field.decimals, units))
    return PutUnits(p, field, value < 0 && units != 0, units, value);
  const std::string digits = RoundedDigits(value, field.decimals);
  return PutDigits(p, field, value < 0 && !digits.empty(), digits, value);
}

char* ParsedTemplate::PutInteger(char* p, const Field& field, int value) {
  // A whole number needs no rounding: its digits and the decimal zeros.
  if (field.decimals > kQuickDecimals) return PutNumber(p, field, value);
  const auto magnitude =
      static_cast<std::uint64_t>(value < 0 ? -static_cast<std::int64_t>(value) : value);
  const auto units = magnitude * static_cast<std::uint64_t>(kPowersOfTen[field.decimals]);
  return PutUnits(p, field, value < 0, units, value);
}

char* ParsedTemplate::PutUnits(char* p, const Field& field, bool negative, std::uint64_t units,
                               double value) {
  if (char* end = PutFitting(p, field, negative, units)) return end;
  char digits[24];
  const char* end = units == 0 ? digits : std::to_chars(digits, digits + sizeof digits, units).ptr;
  return PutDigits(p, field, negative, std::string_view(digits, end - digits), value);
}

// The commonest field, a count or a date part in a field of "#" alone: no
// sign, no "$" and no point. One of at most four digits that fits comes
// from the table; one that overflows the field by a little prints "%" and
// its digits, as PutDigits lays it out; the rest take the general layout.
char* ParsedTemplate::PutPlainWhole(char* p, const Field& field, int value) {
  if (value < 0) return PutInteger(p, field, value);
  auto rest = static_cast<unsigned>(value);
  if (rest < field.small_limit) {
    const char* digits = &kRightAligned[kSmallDigits * rest];
    if (field.width <= kSmallDigits) {
      // Four bytes whole: the field's are the last of the four digits.
      std::memcpy(p, digits + kSmallDigits - field.width, kSmallDigits);
    } else {
      PutBlanks(p, field.width);
      std::memcpy(p + field.width - kSmallDigits, digits, kSmallDigits);
    }
    return p + field.width;
  }
  int count = 1;
  for (unsigned below = 10; count < 10 && rest >= below; below *= 10) ++count;
  if (count - field.width > kMaxOverflow) return PutInteger(p, field, value);
  char* end;
  if (count <= field.width) {
    PutBlanks(p, field.width);
    end = p + field.width;
  } else {
    *p++ = '%';
    end = p + count;
  }
  char* q = end;
  for (; rest >= 100; rest /= 100) {
    q -= 2;
    std::memcpy(q, &kDigitPairs[2 * (rest % 100)], 2);
  }
  if (rest >= 10) {
    std::memcpy(q - 2, &kDigitPairs[2 * rest], 2);
  } else {
    q[-1] = static_cast<char>('0' + rest);
  }
  return end;
}

// An amount in a field with a point and two decimals, the reports' every
// amount: rounded to cents at once and laid out from its last digit back.
// Any other, and one that overflows the field, takes the general layout.
char* ParsedTemplate::PutAmount(char* p, const Field& field, double value) {
  std::uint64_t cents = 0;
  if (field.decimals != 2 || !std::isfinite(value) || !QuickScaled(value, 2, cents))
    return PutNumber(p, field, value);
  const bool negative = value < 0 && cents != 0;
  std::uint64_t whole = cents / 100;
  int digits = 0;
  for (std::uint64_t below = 1; digits < kMaxWholeDigits && whole >= below; below *= 10) ++digits;
  const int room = field.width - 3;  // before the point
  const int front = (negative ? 1 : 0) + (field.dollar ? 1 : 0) + digits;
  if (front > room) return PutNumber(p, field, value);
  PutBlanks(p, field.width);
  char* const end = p + field.width;
  std::memcpy(end - 2, &kDigitPairs[2 * (cents % 100)], 2);
  end[-3] = '.';
  char* q = end - 3;
  // A zero before the point shows when there is room for it.
  if (whole == 0 && front < room) *--q = '0';
  for (; whole >= 100; whole /= 100) {
    q -= 2;
    std::memcpy(q, &kDigitPairs[2 * (whole % 100)], 2);
  }
  if (whole >= 10) {
    q -= 2;
    std::memcpy(q, &kDigitPairs[2 * whole], 2);
  } else if (whole > 0) {
    *--q = static_cast<char>('0' + whole);
  }
  if (field.dollar) *--q = '$';
  if (negative) *--q = '-';
  return end;
}

// The common case, a number that fits its field, laid out as PutDigits lays
// it out but from its last digit back, without forming its digits first.
// Null when the number overflows the field: what it wrote counts for nothing.
char* ParsedTemplate::PutFitting(char* p, const Field& field, bool negative, std::uint64_t units) {
  char* const end = p + field.width;
  char* q = end;
  PutBlanks(p, field.width);
  auto pair = [&](std::uint64_t two_digits) {
    q -= 2;
    std::memcpy(q, &kDigitPairs[2 * two_digits], 2);
  };
  int decimals = field.decimals;
  for (; decimals >= 2; decimals -= 2, units /= 100) pair(units % 100);
  if (decimals == 1) {
    *--q = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  if (field.has_point) *--q = '.';
  char* const point = q;
  // The sign and the "$" go before the integer digits.
  const std::ptrdiff_t signs = (negative ? 1 : 0) + (field.dollar ? 1 : 0);
  for (; units >= 10; units /= 100) {
    if (q - p < signs + 2) return nullptr;
    if (units < 100) {
      pair(units);
      units = 0;
      break;
    }
    pair(units % 100);
  }
  if (units != 0) {
    if (q - p < signs + 1) return nullptr;
    *--q = static_cast<char>('0' + units);
  }
  const std::ptrdiff_t spare = q - p - signs;
  if (spare < 0) return nullptr;
  // A zero before the point shows when there is room for it.
  if (q == point && spare > 0) *--q = '0';
  if (field.dollar) *--q = '$';
  if (negative) *--q = '-';
  return end;
}

// The field laid out from `digits`, the rounded magnitude in units of the
// field's last decimal, without leading zeros ("" for zero).
char* ParsedTemplate::PutDigits(char* p, const Field& field, bool negative, std::string_view digits,
                                double value) {
  const int count = static_cast<int>(digits.size());
  const int decimals = field.decimals;
  const int integer_digits = count > decimals ? count - decimals : 0;
  const int room = field.width - decimals - (field.has_point ? 1 : 0);
  const int front = (negative ? 1 : 0) + (field.dollar ? 1 : 0) + integer_digits;
  if (front - room > kMaxOverflow) return PutScientific(p, value);
  // Zero prints as "0" and 0.5 as "0.50" when there is room for the 0.
  const bool padded = front < room;
  const int body =
      front + (padded && integer_digits == 0 ? 1 : 0) + (field.has_point ? 1 + decimals : 0);
  if (padded) p = std::fill_n(p, field.width - body, ' ');
  if (front > room) *p++ = '%';
  if (negative) *p++ = '-';
  if (field.dollar) *p++ = '$';
  p = Put(p, digits.substr(0, static_cast<std::size_t>(integer_digits)));
  if (padded && integer_digits == 0) *p++ = '0';
  if (field.has_point) {
    *p++ = '.';
    // The last `decimals` digits, zeros first when there are fewer.
    const int shown = std::min(count, decimals);
    p = std::fill_n(p, decimals - shown, '0');
    p = Put(p, digits.substr(static_cast<std::size_t>(count - shown)));
  }
  return p;
}

char* ParsedTemplate::PutPrefix(char* p, const Prefix& prefix) {
  if (prefix.size <= kShortLiteral) {
    // The block whole: what passes the literal's end is written over.
    std::memcpy(p, prefix.block.data(), kShortLiteral);
  } else {
    std::memcpy(p, prefix.long_text.data(), prefix.size);
  }
  return p + prefix.size;
}

char* ParsedTemplate::WritePass(char* p, std::span<const TemplateArg> values, Pass& pass) const {
  // Kept in locals: the text written through `p` may alias anything, and
  // the pass would be read back from memory after every byte written.
  const TemplateArg* next = values.data() + pass.next;
  const TemplateArg* const last = values.data() + values.size();
  bool stopped = false;
  for (const Field& field : fields_) {
    p = PutPrefix(p, field.prefix);
    if (next == last) {
      stopped = true;
      break;
    }
    const TemplateArg& value = *next++;
    // A whole number needs no rounding; a plain field and an amount's have
    // layouts of their own.
    const int* whole = std::get_if<int>(&value);
    switch (field.kind) {
      case Kind::kPlainNumber:
        p = whole ? PutPlainWhole(p, field, *whole) : PutNumber(p, field, NumberOf(value));
        break;
      case Kind::kNumber:
        p = whole ? PutInteger(p, field, *whole) : PutAmount(p, field, NumberOf(value));
        break;
      case Kind::kText:
        p = PutText(p, field.width, TextOf(value));
        break;
      case Kind::kFirstCharacter: {
        std::string_view text = TextOf(value);
        *p++ = text.empty() ? ' ' : text.front();
        break;
      }
    }
  }
  pass.next = static_cast<std::size_t>(next - values.data());
  pass.stopped = stopped;
  return stopped ? p : PutPrefix(p, tail_);
}

// Fills `room` from `start` (growing it as a pass may need, never
// shrinking it) and returns where the text ends. Values left over start
// the template again; a template without fields takes none, so it is
// printed once.
std::size_t ParsedTemplate::FillFrom(std::string& room, std::size_t start,
                                     std::span<const TemplateArg> values) const {
  Pass pass;
  std::size_t end = start;
  do {
    if (room.size() < end + pass_room_) room.resize(end + pass_room_);
    char* const begin = room.data() + end;
    end += static_cast<std::size_t>(WritePass(begin, values, pass) - begin);
  } while (!pass.stopped && !fields_.empty() && pass.next < values.size());
  return end;
}

void ParsedTemplate::AppendTo(std::string& out, std::span<const TemplateArg> values) const {
  out.resize(FillFrom(out, out.size(), values));
}

std::string ParsedTemplate::Format(std::span<const TemplateArg> values) const {
  std::string out;
  AppendTo(out, values);
  return out;
}

std::string_view ParsedTemplate::Fill(std::string& scratch,
                                      std::span<const TemplateArg> values) const {
  // Filling may move the room as it grows: its place is taken only after.
  const std::size_t end = FillFrom(scratch, 0, values);
  return std::string_view(scratch.data(), end);
}

std::string FormatTemplate(std::string_view tmpl, const std::vector<TemplateValue>& values) {
  std::vector<TemplateArg> args;
  args.reserve(values.size());
  for (const TemplateValue& value : values) {
    if (const std::string* text = std::get_if<std::string>(&value)) {
      args.emplace_back(std::string_view(*text));
    } else if (const int* i = std::get_if<int>(&value)) {
      args.emplace_back(*i);
    } else {
      args.emplace_back(std::get<double>(value));
    }
  }
  return ParsedTemplate(tmpl).Format(args);
}

std::int64_t AmountInCents(double value) {
  if (std::isnan(value)) return 0;
  if (std::isinf(value))
    return value < 0 ? std::numeric_limits<std::int64_t>::min()
                     : std::numeric_limits<std::int64_t>::max();
  std::uint64_t units = 0;
  if (QuickScaled(value, 2, units)) {
    const auto cents = static_cast<std::int64_t>(units);
    return value < 0 ? -cents : cents;
  }
  std::string digits = RoundedDigits(value, 2);
  if (digits.empty()) return 0;
  std::int64_t cents = 0;
  auto result = std::from_chars(digits.data(), digits.data() + digits.size(), cents);
  if (result.ec != std::errc()) cents = std::numeric_limits<std::int64_t>::max();
  return value < 0 ? -cents : cents;
}

bool BelowInCents(double balance, std::int64_t limit_cents) {
  // A balance a cent or more from the limit is on its side however it
  // rounds: only one near it needs the rounding (asked for every line).
  const double cents = balance * 100;
  const auto limit = static_cast<double>(limit_cents);
  if (cents < limit - 1) return true;
  if (cents > limit + 1) return false;
  return AmountInCents(balance) < limit_cents;
}

}  // namespace tw

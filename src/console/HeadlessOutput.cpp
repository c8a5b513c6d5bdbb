#include "console/HeadlessOutput.h"

#include "text/Cp437.h"

namespace tw {
namespace {

bool IsBlank(std::uint8_t code) {
  return code == 0 || code == ' ' || code == 255;
}

const Cell* RowOf(const Page& page, int row) {
  return &page[(row - 1) * kScreenCols];
}

void AppendRowText(std::string& out, const Cell* cells) {
  int length = kScreenCols;
  while (length > 0 && IsBlank(cells[length - 1].ch)) --length;
  for (int col = 0; col < length; ++col) AppendUtf8(out, Cp437ToUnicode(cells[col].ch));
  out += '\n';
}

void AppendRowAttrs(std::string& out, const Cell* cells) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (int col = 0; col < kScreenCols; ++col) {
    out += kHex[cells[col].fg & 15];
    out += kHex[cells[col].bg & 15];
  }
  out += '\n';
}

}  // namespace

std::string FormatPage(const Page& page, bool attrs) {
  std::string out = "--- screen ---\n";
  for (int row = 1; row <= kScreenRows; ++row) AppendRowText(out, RowOf(page, row));
  if (!attrs) return out;
  out += "--- attrs ---\n";
  for (int row = 1; row <= kScreenRows; ++row) AppendRowAttrs(out, RowOf(page, row));
  return out;
}

void WriteShownPage(std::ostream& out, const TextScreen& screen, bool attrs) {
  out << FormatPage(screen.page(screen.shown_page()), attrs);
  out.flush();
}

}  // namespace tw

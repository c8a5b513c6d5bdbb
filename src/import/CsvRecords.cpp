/*
 * Splits CSV text into records in one pass, with a quote state that decides whether a separator or
 * line end is data or ends a field or record. Line ends inside quotes are counted too, so a
 * record's number is its place in the file.
 */
#include "import/CsvRecords.h"

namespace tw {

std::vector<CsvRecord> SplitCsvRecords(std::string_view text, char delimiter) {
  std::vector<CsvRecord> records;
  int line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    CsvRecord record;
    record.line = line;
    record.empty_line = text[i] == '\n' || text[i] == '\r';
    std::string field;
    bool quoted = false, was_quoted = false;
    while (i < text.size()) {
      char c = text[i];
      if (quoted) {
        if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          i += 2;
          continue;
        }
        if (c == '"') {
          quoted = false;
        } else {
          // A CR LF inside quotes is one line: the CR is not counted, the LF after it is.
          if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) ++line;
          field += c;
        }
        ++i;
        continue;
      }
      // A quote opens only a field that is blank so far, and those blanks are dropped; in ab"c it
      // stays text.
      if (c == '"' && !was_quoted && field.find_first_not_of(" \t") == std::string::npos) {
        field.clear();
        quoted = was_quoted = true;
        ++i;
        continue;
      }
      if (c == delimiter) {
        record.fields.push_back(std::move(field));
        field.clear();
        was_quoted = false;
        ++i;
        continue;
      }
      if (c == '\n' || c == '\r') {
        i += c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
        ++line;
        break;
      }
      field += c;
      ++i;
    }
    record.unclosed_quote = quoted;
    record.fields.push_back(std::move(field));
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace tw

/*
 * Builds the messages for lines that could not be read; both forms share one field-and-message
 * ending and leave out a line number of 0, as OFX transactions have.
 */
#include "import/Statement.h"

namespace tw {

namespace {

std::string FieldAndMessage(const BadLine& bad) {
  return (bad.field.empty() ? "" : bad.field + ": ") + bad.message;
}

}  // namespace

std::string Describe(const Statement& statement, const BadLine& bad) {
  std::string text = statement.file;
  if (bad.line > 0) text += ":" + std::to_string(bad.line);
  return text + ": " + FieldAndMessage(bad);
}

std::string DescribeInFile(const BadLine& bad) {
  return (bad.line > 0 ? "line " + std::to_string(bad.line) + ": " : "") + FieldAndMessage(bad);
}

}  // namespace tw

#include "import/Statement.h"

namespace tw {

std::string Describe(const Statement& statement, const BadLine& bad) {
  std::string text = statement.file;
  if (bad.line > 0) text += ":" + std::to_string(bad.line);
  text += ": ";
  if (!bad.field.empty()) text += bad.field + ": ";
  return text + bad.message;
}

}  // namespace tw

/*
 * Reads a statement file once and lets its text, not its name, pick the OFX or the CSV reader;
 * choices meant for the other kind are refused before either reader runs.
 */
#include "import/StatementFile.h"

#include "import/CsvReader.h"
#include "import/FileText.h"
#include "import/OfxReader.h"

namespace tw {
namespace {

// A field added to CsvChoices belongs here too, or an OFX file would silently ignore it.
bool AnyCsvChoice(const CsvChoices& csv) {
  return csv.rules_file || csv.columns || csv.date_format || csv.delimiter || csv.skip ||
         csv.decimal_comma || csv.encoding;
}

}  // namespace

Statement ReadStatement(const std::string& path, const StatementChoices& choices) {
  std::string bytes = ReadFileText(path);
  if (LooksLikeOfx(bytes)) {
    if (AnyCsvChoice(choices.csv))
      throw ChoiceError(path + " is an OFX file: the CSV options and rules do not apply to it");
    return ReadOfxText(bytes, path, choices.ofx_account);
  }
  if (!choices.ofx_account.empty())
    throw ChoiceError(path + " is no OFX file: an OFX account does not apply to it");
  return ReadCsv(bytes, MakeCsvFormat(choices.csv), path);
}

}  // namespace tw

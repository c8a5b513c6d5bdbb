#include "export/CsvFiles.h"

#include <cctype>
#include <sstream>

#include "export/OutputFile.h"
#include "store/Dump.h"
#include "store/ErrnoMapping.h"

namespace tw {
namespace {

// The names of the data files that are there, in the data set's order.
std::vector<std::string> PresentFiles(const StoredData& data) {
  std::vector<std::string> files;
  for (int k = 1; k <= kAccountCount; ++k) {
    if (data.checks[k].present) files.push_back(data.checks[k].file);
    if (data.groups[k].present) files.push_back(data.groups[k].file);
  }
  for (const auto* file : {&data.unpaid, &data.invest})
    if (file->present) files.push_back(file->file);
  if (data.invest_names.present) files.push_back(data.invest_names.file);
  if (data.income.present) files.push_back(data.income.file);
  if (data.statements.present) files.push_back(data.statements.file);
  if (data.budgets.present) files.push_back(data.budgets.file);
  return files;
}

std::string CsvName(const std::string& data_file) {
  std::string name = std::filesystem::path(data_file).stem().string() + ".csv";
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

std::vector<std::filesystem::path> WriteCsvFiles(Disk& disk, const StoredData& data,
                                                 const std::filesystem::path& csv_dir,
                                                 const std::shared_ptr<SystemCalls>& calls) {
  std::error_code ec;
  std::filesystem::create_directories(csv_dir, ec);
  if (ec) RaiseSystemError(ec.value(), "cannot make the folder " + csv_dir.string());
  std::vector<std::filesystem::path> written;
  for (const std::string& file : PresentFiles(data)) {
    // The dump's notes about a file are the export's notes already.
    std::ostringstream csv;
    std::vector<std::string> notes;
    DumpDataFile(calls, disk.Resolve(file).string(), 0, csv, notes);
    std::filesystem::path path = csv_dir / CsvName(file);
    WriteReplacing(*calls, path, csv.str());
    written.push_back(path);
  }
  return written;
}

}  // namespace tw

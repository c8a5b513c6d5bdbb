/*
 * Replaces a text file on the data drive and then saves a record of the change, with the text
 * before and after, through SaveWhole.
 */
#include "store/TextRewrite.h"

#include "store/Save.h"
#include "store/TextFile.h"
#include "text/ErrorCode.h"

namespace tw {

std::optional<std::string> TextOnDrive(DataFiles& files, const std::string& name) {
  const std::string path = files.data_drive + name;
  try {
    if (files.disk().Exists(path)) return files.disk().ReadBytes(path);
  } catch (const DeviceError&) {
  }
  return std::nullopt;
}

void RewriteText(DataFiles& files, const std::string& program, const std::string& name,
                 const std::vector<std::string>& lines, const std::optional<std::string>& before) {
  // This comes first: if it raises, no change is recorded for a text that was never replaced.
  files.disk().WriteText(files.data_drive + name, lines);
  FileChange text;
  text.name = name;
  text.text_before = before;
  text.text_after = TextOfLines(lines);
  SaveName rewrite(program);
  rewrite.texts.push_back(std::move(text));
  SaveWhole(files, rewrite, [] {});
}

}  // namespace tw

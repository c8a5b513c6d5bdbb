#pragma once
// The data directory of a first run. When a program of the pair makes its
// default data directory itself, it fills it with a new data set, the files
// "Start New Data Files" makes, so the first save finds the headers it
// needs. A directory the user names is never filled; an empty one earns a
// hint.

#include <filesystem>
#include <functional>
#include <string>

namespace tw {

// Makes in `dir` the data set "Start New Data Files" makes, by the same
// steps. Raises the error code of a failing disk operation.
void FillWithNewDataSet(const std::filesystem::path& dir);

using FillStep = std::function<void(const std::filesystem::path& dir)>;

// Makes the missing directory `dir`, its parents too, filled by `fill`. The
// directory is filled beside `dir` and renamed into place, so `dir` never
// exists half filled, whenever the run is killed. When another run made
// `dir` meanwhile, its directory stands. Returns why it failed, "" when `dir`
// is there.
std::string MakeFilledDirectory(const std::filesystem::path& dir,
                                const FillStep& fill = FillWithNewDataSet);

// One line for a named directory that holds nothing: how to make the data
// files. "" when it holds something (config.tw may put the data on a drive
// letter), or cannot be read.
std::string EmptyDirectoryHint(const std::filesystem::path& dir);

}  // namespace tw

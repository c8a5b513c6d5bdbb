#pragma once
// The value of an option of the subcommands, given as `--name VALUE` or
// `--name=VALUE`.

#include <optional>
#include <string>
#include <vector>

namespace tw {

// The value of `name` at args[i] (i moves past a value in the next word);
// nullopt when args[i] is not that option. A missing value is an empty one.
inline std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::size_t& i,
                                              const std::string& name) {
  const std::string& arg = args[i];
  if (arg == name) return ++i < args.size() ? args[i] : std::string();
  if (arg.starts_with(name + "=")) return arg.substr(name.size() + 1);
  return std::nullopt;
}

}  // namespace tw

/*
 * Looks up parsed items by linear search over the stored lists, returning copies that do not
 * depend on the parsed level.
 */
#include "app/cli/parsed_level.h"

#include <algorithm>

namespace corvane::app::cli {

bool ParsedLevel::hasFlag(std::string_view key) const {
  return std::find(flags.begin(), flags.end(), key) != flags.end();
}

// If a key is stored twice, the first value wins.
std::optional<std::string> ParsedLevel::option(std::string_view key) const {
  for (const auto& [name, value] : options)
    if (name == key) return value;
  return std::nullopt;
}

std::vector<std::string> ParsedLevel::argumentsOf(std::string_view metavar) const {
  std::vector<std::string> words;
  for (const auto& [name, word] : arguments)
    if (name == metavar) words.push_back(word);
  return words;
}

}  // namespace corvane::app::cli

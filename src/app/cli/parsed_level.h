#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/cli/grammar.h"

namespace corvane::app::cli {

// What one level of the command line was given, keyed by the names of its items.
struct ParsedLevel {
  const Level* level = nullptr;
  std::vector<std::string> flags;                                // keys of the flags given
  std::vector<std::pair<std::string, std::string>> options;     // key and value
  std::vector<std::pair<std::string, std::string>> arguments;   // metavariable and word, in order
  std::string commandWord;                                       // the command word taken, if any
  std::unique_ptr<ParsedLevel> command;                          // its level

  bool hasFlag(std::string_view key) const;
  std::optional<std::string> option(std::string_view key) const;
  std::vector<std::string> argumentsOf(std::string_view metavar) const;
};

}  // namespace corvane::app::cli

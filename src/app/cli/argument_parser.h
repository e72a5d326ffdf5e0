#pragma once

#include <string>
#include <variant>
#include <vector>

#include "app/cli/grammar.h"
#include "app/cli/parsed_level.h"

namespace corvane::app::cli {

// The parse ended without a result: the help option was given, or the words do not fit the grammar.
struct ParseStop {
  enum class Kind { Help, Failure };
  Kind kind;
  const Level* level;   // the level whose help screen is shown
  std::string message;  // what went wrong (Failure only)
};

using ParseOutcome = std::variant<ParsedLevel, ParseStop>;

// Parses the words (the program name excluded) against the top level.
//
// Every named item is taken at most once by its level; options and positional words may be
// interleaved; "--" makes every later word positional; names are never abbreviated; short
// flags may be bundled ("-Rc") and a short option's value may be attached ("-ofile"), a long
// option's after "=". A word that a complete command cannot use goes back to the enclosing level.
ParseOutcome parseArguments(const Level& top, const std::vector<std::string>& words);

}  // namespace corvane::app::cli

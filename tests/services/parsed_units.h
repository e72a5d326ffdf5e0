#pragma once

// A parse result in words, for comparing the real parser's results in the
// services tests: each unit's outline with where it starts, then the errors.

#include <string>

#include "parser/parse_result.h"
#include "parser/statements/concurrent_outline.h"

namespace corvane::testing {

inline std::string at(uint32_t line, uint32_t col) { return "@" + std::to_string(line) + ":" + std::to_string(col); }

// "entity e@1:1, entity f@2:1" for the units; the recovered errors as
// "recovered@L:C" and a fatal one as "fatal@L:C" follow.
inline std::string unitsAndErrors(const parser::ParseResult& result) {
  std::string out;
  auto add = [&](const std::string& part) { out += (out.empty() ? "" : ", ") + part; };
  for (const auto& item : result.designFile) {
    add(parser::testing::outline(item.value.designUnit.value) + at(item.start.line, item.start.col));
  }
  for (const auto& error : result.recovered) add("recovered" + at(error.line, error.col));
  if (result.unreported.count > 0)
    add(std::to_string(result.unreported.count) + " counted" + at(result.unreported.line, result.unreported.col));
  if (result.mainError) add("fatal" + at(result.mainError->line, result.mainError->col));
  return out;
}

}  // namespace corvane::testing

// libFuzzer target over the whole-file parser: any bytes must parse to a result (a tree or a main
// error, and the recovered errors) without crashing, hanging or exhausting the stack, and every
// error must render. The quiet first pass must give exactly what a parse with full error detail
// gives: the same tree and the same errors.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "parser/design_file.h"
#include "parser/kernel/render.h"
#include "syntax/tree_dump.h"

namespace {

std::string errorsText(const corvane::parser::ParseResult& result) {
  std::string out;
  auto add = [&](const corvane::parser::ParseError& e) {
    out += std::to_string(e.offset) + ":" + std::to_string(e.line) + ":" + std::to_string(e.col) + " " +
           corvane::parser::parseErrorLine(e) + "\n";
  };
  if (result.mainError) add(*result.mainError);
  out += "--\n";
  for (const auto& e : result.recovered) add(e);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace corvane::parser;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto quietFirst = runDesignFileParser("fuzz.vhd", text);
  const auto full = runDesignFileParserWith(ParsePasses::FullOnly, "fuzz.vhd", text);
  if (errorsText(*quietFirst) != errorsText(*full) ||
      corvane::syntax::dumpTree(quietFirst->designFile) != corvane::syntax::dumpTree(full->designFile))
    std::abort();
  return 0;
}

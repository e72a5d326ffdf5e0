// libFuzzer target over the whole-file parser: any bytes must parse to a result (a tree or a main
// error, and the recovered errors) without crashing, hanging or exhausting the stack, and every
// error must render.
#include <cstddef>
#include <cstdint>
#include <string>

#include "parser/design_file.h"
#include "parser/kernel/render.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto result = corvane::parser::runDesignFileParser("fuzz.vhd", std::string(reinterpret_cast<const char*>(data), size));
  size_t rendered = 0;
  if (result->mainError) rendered += corvane::parser::parseErrorLine(*result->mainError).size();
  for (const auto& e : result->recovered) rendered += corvane::parser::parseErrorLine(e).size();
  return rendered == static_cast<size_t>(-1);
}

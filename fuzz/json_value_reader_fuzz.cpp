// The JSON value reader on arbitrary bytes: it never crashes, and how the bytes are split into
// chunks never changes the outcome.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/jsonrpc/json_value_reader.h"

using corvane::app::jsonrpc::readJsonValue;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  auto whole = readJsonValue(std::vector<std::string>{bytes});
  std::vector<std::string> single;
  for (char c : bytes) single.emplace_back(1, c);
  auto bytewise = readJsonValue(single);
  // Parse errors may word their cause differently; the kind of outcome and a value must agree.
  if (whole.index() != bytewise.index()) std::abort();
  if (whole.index() == 2 && whole != bytewise) std::abort();
  return 0;
}

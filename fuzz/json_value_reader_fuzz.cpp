// The JSON value reader on arbitrary bytes: it never crashes, and how the bytes are split into
// chunks never changes the outcome. The quick value builder gives nothing or what the full parser
// gives, of the same kinds.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/jsonrpc/json_value_reader.h"
#include "app/jsonrpc/plain_json.h"

using corvane::app::jsonrpc::buildPlainJson;
using corvane::app::jsonrpc::readJsonValue;

namespace {

bool sameKinds(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_object())
    for (auto member = a.begin(); member != a.end(); ++member)
      if (!b.contains(member.key()) || !sameKinds(*member, b.at(member.key()))) return false;
  if (a.is_array())
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!sameKinds(a[i], b[i])) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  auto whole = readJsonValue(std::vector<std::string>{bytes});
  std::vector<std::string> single;
  for (char c : bytes) single.emplace_back(1, c);
  auto bytewise = readJsonValue(single);
  // Parse errors may word their cause differently; the kind of outcome and a value must agree.
  if (whole.index() != bytewise.index()) std::abort();
  if (whole.index() == 2 && whole != bytewise) std::abort();
  if (std::optional<nlohmann::json> plain = buildPlainJson(bytes)) {
    nlohmann::json full = nlohmann::json::parse(bytes, nullptr, false);
    if (full.is_discarded() || *plain != full || !sameKinds(*plain, full)) std::abort();
  }
  return 0;
}

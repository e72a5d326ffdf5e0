#include "app/rpc/rpc_printers.h"

#include <charconv>
#include <cmath>

#include "app/jsonrpc/json_text.h"
#include "app/common/quoted_text.h"
#include "services/io/utf8_sanitize.h"

namespace corvane::app::jsonrpc {
namespace {

// The significant digits of a magnitude and its exponent e, the value being 0.d1d2... * 10^e.
struct Digits {
  std::string digits;
  int exponent = 0;
};

Digits digitsOf(const nlohmann::json& number) {
  std::string text;
  if (number.is_number_unsigned()) {
    text = std::to_string(number.get<std::uint64_t>());
  } else if (number.is_number_integer()) {
    auto value = number.get<std::int64_t>();
    text = std::to_string(value);
    if (value < 0) text.erase(0, 1);
  } else {
    // The shortest digits that read back as the same double.
    char buffer[64];
    double magnitude = std::fabs(number.get<double>());
    auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    std::size_t e = scientific.find('e');
    Digits result;
    for (char c : scientific.substr(0, e))
      if (c != '.') result.digits += c;
    result.exponent = std::stoi(std::string(scientific.substr(e + 1))) + 1;
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
    if (result.digits == "0") result.exponent = 0;
    return result;
  }
  Digits result{text, static_cast<int>(text.size())};
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  if (result.digits == "0") result.exponent = 0;
  return result;
}

bool isNegative(const nlohmann::json& number) {
  if (number.is_number_unsigned()) return false;
  if (number.is_number_integer()) return number.get<std::int64_t>() < 0;
  return std::signbit(number.get<double>()) && number.get<double>() != 0.0;
}

void appendNotation(std::string& out, const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded: out += "Null"; return;
    case nlohmann::json::value_t::boolean: out += value.get<bool>() ? "Bool True" : "Bool False"; return;
    case nlohmann::json::value_t::string:
      out += "String ";
      out += quotedText(value.get_ref<const std::string&>());
      return;
    case nlohmann::json::value_t::array: {
      out += "Array [";
      bool first = true;
      for (const nlohmann::json& element : value) {
        if (!first) out += ',';
        first = false;
        appendNotation(out, element);
      }
      out += ']';
      return;
    }
    case nlohmann::json::value_t::object: {
      out += "Object (fromList [";
      bool first = true;
      for (const auto& [key, member] : orderedMembers(value)) {
        if (!first) out += ',';
        first = false;
        out += '(';
        out += quotedText(key);
        out += ',';
        appendNotation(out, *member);
        out += ')';
      }
      out += "])";
      return;
    }
    default:
      out += "Number ";
      if (isNegative(value)) {
        out += "(-" + numberDisplay(value) + ")";
      } else {
        out += numberDisplay(value);
      }
      return;
  }
}

}  // namespace

std::string numberDisplay(const nlohmann::json& number) {
  Digits d = digitsOf(number);
  if (d.exponent < 0 || d.exponent > 7) {
    std::string text(1, d.digits[0]);
    text += '.';
    text += d.digits.size() > 1 ? d.digits.substr(1) : "0";
    return text + "e" + std::to_string(d.exponent - 1);
  }
  if (d.exponent == 0) return "0." + d.digits;
  std::string whole = d.digits.substr(0, std::min<std::size_t>(d.digits.size(), d.exponent));
  whole.append(static_cast<std::size_t>(d.exponent) - whole.size(), '0');
  std::string fraction = d.digits.size() > static_cast<std::size_t>(d.exponent) ? d.digits.substr(d.exponent) : "0";
  return whole + "." + fraction;
}

std::string jsonValueNotation(const nlohmann::json& value) {
  std::string out;
  appendNotation(out, value);
  return out;
}

std::string renderRemoteError(const RemoteError& error) {
  std::string text = "RpcError {errCode = " + std::to_string(error.code) + ", errMsg = " + quotedText(error.message) +
                     ", errData = ";
  if (!error.data) {
    text += "Nothing";
  } else if (error.data->is_null()) {
    text += "Just Null";
  } else {
    text += "Just (" + jsonValueNotation(*error.data) + ")";
  }
  return text + "}";
}

std::string printFailure(const ReplyFailure& failure) {
  return std::string(parsingErrorPrefix) + services::sanitizeUtf8(failure.message);
}

std::string printInfoResult(const RequestOutcome<ServerInfo>& outcome) {
  return printOutcome(outcome, serverInfoToJSON);
}

std::string printLintResult(const RequestOutcome<std::vector<services::Lint>>& outcome) {
  return printOutcome(outcome, lintsToJSON);
}

std::string printEmptyResult(const RequestOutcome<NoResult>& outcome) {
  return printOutcome(outcome, [](NoResult) { return nlohmann::json::array(); });
}

std::string printLocationsResult(const RequestOutcome<nlohmann::json>& outcome) {
  return printOutcome(outcome, [](const nlohmann::json& list) { return list; });
}

}  // namespace corvane::app::jsonrpc

/*
 * Renders numbers for the whole-number failure message and holds small text and integer helpers
 * for the editor's JSON. A number is first reduced to digits and a decimal exponent, from an
 * integer or a double, and one renderer writes both, so 5 and 5.0 both come out as "5.0". Zero,
 * infinities and NaN are answered before that step, as the digit form cannot hold them.
 */
#include "services/editor/json/json_fields.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "text/utf8.h"

namespace corvane::services {
namespace {

// A number as 0.d1d2...dn times ten to the power `exponent`, d1 and dn not zero.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int64_t exponent = 0;
};

DecimalDigits fromUnsigned(bool negative, uint64_t magnitude) {
  DecimalDigits d{negative, std::to_string(magnitude), 0};
  // Taken before the trailing zeros are dropped, since they count towards the size: 1500 gives
  // exponent 4 and digits "15".
  d.exponent = static_cast<int64_t>(d.digits.size());
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// The shortest digits that read back as the same double.
DecimalDigits fromDouble(double value) {
  // Ample room: the shortest scientific form of a double has at most 24 characters, counting both
  // signs, 17 digits, the point, the "e" and three exponent digits.
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view text(buffer, ec == std::errc() ? static_cast<size_t>(end - buffer) : 0);
  DecimalDigits d;
  size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    d.negative = true;
    ++i;
  }
  for (; i < text.size() && text[i] != 'e'; ++i)
    if (text[i] != '.') d.digits += text[i];
  const int64_t power = i < text.size() ? std::strtoll(std::string(text.substr(i + 1)).c_str(), nullptr, 10) : 0;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  // Scientific form has its point after the first digit, DecimalDigits before it, hence one more:
  // 2.5e-04 has power -4 and exponent -3.
  d.exponent = power + 1;
  return d;
}

// Positional for sizes from 0.1 up to 10^7, else with an exponent.
std::string render(const DecimalDigits& d) {
  std::string out = d.negative ? "-" : "";
  const int64_t e = d.exponent;
  const auto n = static_cast<int64_t>(d.digits.size());
  if (e == 0) {
    out += "0.";
    out += d.digits;
  } else if (e >= 1 && e <= 7) {
    // Too few digits to reach the point, so zeros fill the gap: "15" with exponent 4 becomes
    // 1500.0, while "12345" with exponent 3 is split below into 123.45.
    if (n <= e) {
      out += d.digits;
      out.append(static_cast<size_t>(e - n), '0');
      out += ".0";
    } else {
      out += d.digits.substr(0, static_cast<size_t>(e));
      out += '.';
      out += d.digits.substr(static_cast<size_t>(e));
    }
  } else {
    // Digits "25" with exponent -3 give 2.5e-4, and "1" with exponent 8 gives 1.0e7.
    out += d.digits[0];
    out += '.';
    out += n > 1 ? d.digits.substr(1) : "0";
    out += 'e';
    out += std::to_string(e - 1);
  }
  return out;
}

}  // namespace

Json jsonText(std::string_view text) {
  if (text::isValidUtf8(text)) return Json(std::string(text));
  return Json(text::sanitizeUtf8(text));
}

// The replace handler is what keeps this from throwing on strings that are not valid UTF-8.
std::string writeJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Decoded<int64_t> parseIntField(const Json& value, const JsonPath& path) {
  return decodeWholeNumber(value, path, "Int", INT64_MIN, INT64_MAX, numberFailureText);
}

std::string numberFailureText(const Json& number) {
  switch (number.type()) {
    case Json::value_t::number_integer: {
      const auto v = number.get<int64_t>();
      // Negated as unsigned, because the magnitude of INT64_MIN, 2^63, does not fit in int64_t.
      const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
      return v == 0 ? "0.0" : render(fromUnsigned(v < 0, magnitude));
    }
    case Json::value_t::number_unsigned: {
      const auto v = number.get<uint64_t>();
      return v == 0 ? "0.0" : render(fromUnsigned(false, v));
    }
    default: {
      const double v = number.get<double>();
      // Negative zero compares equal too, so it is written without its sign.
      if (v == 0) return "0.0";
      if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity");
      return render(fromDouble(v));
    }
  }
}

}  // namespace corvane::services

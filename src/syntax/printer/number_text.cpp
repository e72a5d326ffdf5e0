/*
 * Turns numeric literals into text. numberText picks the form by the variant's alternative and
 * sends reals to floatText, which takes the shortest digits from std::to_chars and places the
 * decimal point itself.
 */
#include "syntax/printer/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <variant>

namespace corvane::syntax::printer {

std::string floatText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Also catches negative zero, which compares equal to 0 and so prints without a sign.
  if (value == 0) return "0.0";

  std::string sign = value < 0 ? "-" : "";
  // Shortest round-trip digits in the form d[.ddd]e±XX.
  char buffer[64];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
  std::size_t e = scientific.find('e');
  std::string digits;
  for (char c : scientific.substr(0, e))
    if (c != '.') digits += c;
  // value = 0.d1d2...dn × 10^exponent
  int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str()) + 1;

  // 150 arrives as 1.5e+02, giving digits "15" and exponent 3, so one zero is padded: 150.0. 0.25
  // has exponent 0 and gives 0.25. 1e7 has exponent 8 and falls through to 1.0e7.
  if (exponent >= 0 && exponent <= 7) {
    if (exponent == 0) return sign + "0." + digits;
    auto whole = static_cast<std::size_t>(exponent);
    if (digits.size() <= whole) return sign + digits + std::string(whole - digits.size(), '0') + ".0";
    return sign + digits.substr(0, whole) + "." + digits.substr(whole);
  }
  std::string rest = digits.size() > 1 ? digits.substr(1) : "0";
  return sign + digits.substr(0, 1) + "." + rest + "e" + std::to_string(exponent - 1);
}

std::string numberText(const Number& number) {
  if (const auto* constant = std::get_if<Constant>(&number)) return integerValueText(constant->integerValue);
  if (const auto* based = std::get_if<BaseLit>(&number)) {
    const BasedDigits& digits = *based->digits;
    // The written form wins, so the source spelling is kept; base and digits are joined only when
    // it is empty.
    if (!digits.written.empty()) return std::string(digits.written);
    return std::string(digits.base) + "#" + std::string(digits.basedDigits) + "#";
  }
  return floatText(std::get<FloatLit>(number).realValue);
}

}  // namespace corvane::syntax::printer

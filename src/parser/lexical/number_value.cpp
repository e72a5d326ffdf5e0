#include "parser/lexical/number_value.h"

#include <gmpxx.h>

#include <array>
#include <charconv>
#include <limits>
#include <string>

#include "parser/lexical/digits.h"
#include "syntax/big_integer_value.h"

namespace corvane::parser {
namespace {

// Writes a literal's decimal text without underscores into a stack buffer, or into a string
// when it is too long for it.
class DecimalText {
 public:
  void put(char c) {
    if (size_ < small_.size()) {
      small_[size_] = c;
    } else {
      if (large_.empty()) large_.assign(small_.data(), size_);
      large_.push_back(c);
    }
    ++size_;
  }
  void putDigits(std::string_view run) {
    for (char c : run)
      if (c != '_') put(c);
  }
  const char* begin() const { return large_.empty() ? small_.data() : large_.data(); }
  const char* end() const { return begin() + size_; }

 private:
  std::array<char, 96> small_{};
  std::string large_;
  size_t size_ = 0;
};

// The power of ten of the first significant digit, without the exponent (0 for 1.5, -1 for
// 0.05); meaningless when every digit is zero.
int64_t leadingPower(const AbstractLiteralParts& parts) {
  int64_t integerDigits = 0;
  for (char c : parts.integerDigits)
    if (c != '_' && (integerDigits > 0 || c != '0')) ++integerDigits;
  if (integerDigits > 0) return integerDigits;
  int64_t zeros = 0;
  for (char c : parts.fractionDigits) {
    if (c == '_') continue;
    if (c != '0') break;
    ++zeros;
  }
  return -zeros;
}

}  // namespace

double literalDouble(const AbstractLiteralParts& parts) {
  DecimalText text;
  if (parts.negative) text.put('-');
  text.putDigits(parts.integerDigits);
  if (parts.hasFraction) {
    text.put('.');
    text.putDigits(parts.fractionDigits);
  }
  if (parts.hasExponent) {
    text.put('e');
    std::array<char, 24> exponent;
    auto [end, ec] = std::to_chars(exponent.data(), exponent.data() + exponent.size(), parts.exponent);
    for (const char* c = exponent.data(); c < end; ++c) text.put(*c);
  }
  double value = 0;
  auto [ptr, ec] = std::from_chars(text.begin(), text.end(), value);
  if (ec == std::errc::result_out_of_range) {
    bool overflow = leadingPower(parts) + parts.exponent > 0;
    value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
    if (parts.negative) value = -value;
  }
  return value;
}

bool printsAsWritten(std::string_view written, const syntax::Number& number) {
  if (!std::holds_alternative<syntax::Constant>(number)) return false;
  const bool negative = !written.empty() && written.front() == '-';
  const std::string_view digits = written.substr(negative ? 1 : 0);
  if (digits.empty() || (digits.front() == '0' && (digits.size() > 1 || negative))) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  return true;
}

syntax::Number mkNumber(const AbstractLiteralParts& parts, syntax::Arena& arena) {
  if (parts.hasFraction || (parts.hasExponent && parts.exponent < 0)) return syntax::FloatLit{literalDouble(parts)};
  uint64_t exponent = parts.hasExponent ? static_cast<uint64_t>(parts.exponent) : 0;

  uint64_t mantissa;
  if (digitRunToUint64(parts.integerDigits, mantissa)) {
    if (mantissa == 0) return syntax::Constant{syntax::makeIntegerValue(0, arena)};
    // Each step at least doubles a non-zero value, so this ends within 64 steps.
    uint64_t value = mantissa;
    bool fits = true;
    for (uint64_t i = 0; i < exponent && fits; ++i) fits = !__builtin_mul_overflow(value, uint64_t{10}, &value);
    if (fits && value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      int64_t v = static_cast<int64_t>(value);
      return syntax::Constant{syntax::makeIntegerValue(parts.negative ? -v : v, arena)};
    }
  }

  mpz_class value = digitRunToMpz(parts.integerDigits);
  if (value == 0) return syntax::Constant{syntax::makeIntegerValue(0, arena)};
  if (parts.negative) value = -value;
  if (exponent > static_cast<uint64_t>(kMaxExpandedExponent))
    return syntax::Constant{syntax::makeScaledIntegerValue(value, exponent, arena)};
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
  value *= scale;
  return syntax::Constant{syntax::makeIntegerValue(value, arena)};
}

}  // namespace corvane::parser

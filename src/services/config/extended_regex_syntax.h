#pragma once

// POSIX extended regular expressions, as the C library reads them in the "C" locale, rewritten
// for RE2's POSIX syntax (one byte a character), so that a pattern means what it meant when the C
// library compiled it. The rewrite spells out what RE2 would read differently: escapes of letters
// and digits, a backslash inside brackets, collating symbols, the GNU escapes, intervals without
// a lower bound, a ")" that closes no group (a plain character) and a repetition of nothing or of
// an anchor (refused). What RE2 cannot express (word start and end, back references) is refused.

#include <string>
#include <string_view>
#include <variant>

namespace corvane::services {

struct RegexSyntaxError {
  std::string reason;  // "word start \\< is not supported", ...
};

std::variant<RegexSyntaxError, std::string> re2SyntaxOfExtendedRegex(std::string_view pattern);

}  // namespace corvane::services

#include "services/config/extended_regex_syntax.h"

#include <array>
#include <optional>

namespace corvane::services {

namespace {

constexpr std::array<std::string_view, 12> kClassNames = {"alnum", "alpha", "blank", "cntrl", "digit", "graph",
                                                          "lower", "print", "punct", "space", "upper", "xdigit"};

// Interval bounds are kept up to here; anything larger is refused by RE2's repetition limit
// just the same.
constexpr unsigned kBoundCeiling = 100000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isAsciiLetterOrDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A character that stands for itself: RE2 gives meanings to escaped letters and to some
// unescaped punctuation, so punctuation is escaped and letters are not.
void appendLiteral(std::string& out, char c) {
  auto byte = static_cast<unsigned char>(c);
  if (byte > 0x20 && byte < 0x7f && !isAsciiLetterOrDigit(c) && c != '_') out += '\\';
  out += c;
}

class Rewriter {
 public:
  explicit Rewriter(std::string_view pattern) : p_(pattern) { out_.reserve(pattern.size() + 16); }

  std::variant<RegexSyntaxError, std::string> run() {
    while (i_ < p_.size()) {
      char c = p_[i_];
      bool repetition = c == '*' || c == '+' || c == '?' || c == '{';
      // The C library refuses a repetition of nothing, of an anchor or at the start of a group
      // or alternative, where RE2 would repeat the anchor or the empty text.
      if (repetition && !repeatable_) return nothingToRepeat(c);
      std::optional<RegexSyntaxError> error;
      bool atom = true;
      if (c == '\\') {
        atom = !isAnchorEscape();
        error = escape();
      } else if (c == '[') {
        error = bracket();
      } else if (c == '{') {
        error = interval();
      } else if (c == ']' || c == '}') {
        appendLiteral(out_, c);
        ++i_;
      } else if (c == ')' && openGroups_ == 0) {
        appendLiteral(out_, c);  // a closing parenthesis that closes nothing is a plain character there
        ++i_;
      } else {
        if (c == '(') ++openGroups_;
        if (c == ')') --openGroups_;
        atom = c != '(' && c != '|' && c != '^' && c != '$';
        out_ += c;
        ++i_;
      }
      if (error) return *error;
      if (!repetition) repeatable_ = atom;
    }
    return std::move(out_);
  }

 private:
  RegexSyntaxError nothingToRepeat(char op) const {
    return RegexSyntaxError{std::string("the repetition ") + op + " at offset " + std::to_string(i_) +
                            " has nothing before it to repeat"};
  }

  // The escapes that match a position, not a character: the C library repeats none of them.
  bool isAnchorEscape() const {
    if (i_ + 1 == p_.size()) return false;
    char c = p_[i_ + 1];
    return c == 'b' || c == 'B' || c == '`' || c == '\'';
  }

  std::optional<RegexSyntaxError> escape() {
    if (i_ + 1 == p_.size()) {  // a trailing backslash, which RE2 refuses as the C library does
      out_ += '\\';
      ++i_;
      return std::nullopt;
    }
    char c = p_[i_ + 1];
    i_ += 2;
    switch (c) {
      case 'w': out_ += "[_[:alnum:]]"; break;
      case 'W': out_ += "[^_[:alnum:]]"; break;
      case 's': out_ += "[[:space:]]"; break;
      case 'S': out_ += "[^[:space:]]"; break;
      case 'b':
      case 'B':
        out_ += '\\';
        out_ += c;
        break;
      case '`': out_ += '^'; break;  // the start and end of the whole text, as ^ and $ are here
      case '\'': out_ += '$'; break;
      case '<': return RegexSyntaxError{"the word start \\< is not supported"};
      case '>': return RegexSyntaxError{"the word end \\> is not supported"};
      default:
        if (c >= '1' && c <= '9') return RegexSyntaxError{std::string("the back reference \\") + c + " is not supported"};
        appendLiteral(out_, c);  // any other escaped character stands for itself
    }
    return std::nullopt;
  }

  // A bracket expression: a backslash in it is a plain character, "]" right after the opening
  // (and its "^") is a member, and "[:class:]", "[.c.]" and "[=c=]" are read here.
  std::optional<RegexSyntaxError> bracket() {
    std::size_t start = i_;
    out_ += '[';
    ++i_;
    if (i_ < p_.size() && p_[i_] == '^') {
      out_ += '^';
      ++i_;
    }
    if (i_ < p_.size() && p_[i_] == ']') {
      out_ += "\\]";
      ++i_;
    }
    while (i_ < p_.size() && p_[i_] != ']') {
      char c = p_[i_];
      if (c == '[' && i_ + 1 < p_.size() && (p_[i_ + 1] == ':' || p_[i_ + 1] == '.' || p_[i_ + 1] == '=')) {
        if (auto error = bracketTerm()) return error;
        continue;
      }
      if (c == '\\' || c == '[') out_ += '\\';
      out_ += c;
      ++i_;
    }
    if (i_ == p_.size()) return RegexSyntaxError{"unmatched [ in " + std::string(p_.substr(start))};
    out_ += ']';
    ++i_;
    return std::nullopt;
  }

  std::optional<RegexSyntaxError> bracketTerm() {
    char kind = p_[i_ + 1];
    const char closing[] = {kind, ']'};
    std::size_t end = p_.find(std::string_view(closing, 2), i_ + 2);
    if (end == std::string_view::npos)
      return RegexSyntaxError{std::string("unmatched [") + kind + " in " + std::string(p_.substr(i_))};
    std::string_view name = p_.substr(i_ + 2, end - i_ - 2);
    std::string term(p_.substr(i_, end + 2 - i_));
    i_ = end + 2;
    if (kind == ':') {
      for (std::string_view known : kClassNames) {
        if (name == known) {
          out_ += term;
          return std::nullopt;
        }
      }
      return RegexSyntaxError{"invalid character class name " + term};
    }
    // A collating symbol or equivalence class of one character is that character ("C" locale).
    if (name.size() != 1) return RegexSyntaxError{"the collating element " + term + " is not supported"};
    appendLiteral(out_, name[0]);
    return std::nullopt;
  }

  // "{m}", "{m,}", "{m,n}" and "{,n}" (from 0); anything else after "{" is an error, as for the
  // C library, where RE2 would read it as plain text.
  std::optional<RegexSyntaxError> interval() {
    std::size_t start = i_++;
    std::optional<unsigned> lower = number();
    bool comma = i_ < p_.size() && p_[i_] == ',';
    if (comma) ++i_;
    std::optional<unsigned> upper = comma ? number() : lower;
    bool closed = i_ < p_.size() && p_[i_] == '}';
    std::size_t end = p_.find('}', start);
    std::string text(p_.substr(start, end == std::string_view::npos ? end : end + 1 - start));
    if (!closed || (!lower && !comma) || (lower && upper && *lower > *upper))
      return RegexSyntaxError{"invalid interval " + text};
    ++i_;
    out_ += '{';
    out_ += std::to_string(lower.value_or(0));
    if (comma) out_ += ',';
    if (comma && upper) out_ += std::to_string(*upper);
    out_ += '}';
    return std::nullopt;
  }

  std::optional<unsigned> number() {
    if (i_ >= p_.size() || !isDigit(p_[i_])) return std::nullopt;
    unsigned value = 0;
    for (; i_ < p_.size() && isDigit(p_[i_]); ++i_)
      value = value >= kBoundCeiling ? kBoundCeiling : value * 10 + static_cast<unsigned>(p_[i_] - '0');
    return value;
  }

  std::string_view p_;
  std::size_t i_ = 0;
  std::string out_;
  std::size_t openGroups_ = 0;
  bool repeatable_ = false;  // whether what was read last is something a repetition can follow
};

}  // namespace

std::variant<RegexSyntaxError, std::string> re2SyntaxOfExtendedRegex(std::string_view pattern) {
  return Rewriter(pattern).run();
}

}  // namespace corvane::services

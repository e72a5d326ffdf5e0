#include "services/config/instance_ignore_pattern.h"

#include <re2/re2.h>

#include "services/config/extended_regex_syntax.h"

namespace corvane::services {

namespace {

const std::string kInvalid = "InstanceIgnoreRegex is not a valid regular expression: ";

RE2::Options matcherOptions() {
  RE2::Options options;
  options.set_posix_syntax(true);
  options.set_encoding(RE2::Options::EncodingLatin1);  // bytes, as the C library reads them in the "C" locale
  options.set_word_boundary(true);
  options.set_one_line(true);
  options.set_dot_nl(true);
  options.set_never_capture(true);
  options.set_case_sensitive(true);
  options.set_log_errors(false);
  options.set_max_mem(static_cast<int64_t>(InstanceIgnorePattern::kMemoryLimit));
  return options;
}

}  // namespace

std::variant<std::string, InstanceIgnorePattern> InstanceIgnorePattern::compile(std::string text) {
  InstanceIgnorePattern pattern;
  if (text.find('\0') != std::string::npos) return std::string("InstanceIgnoreRegex holds a NUL character");
  if (!text.empty()) {
    auto syntax = re2SyntaxOfExtendedRegex(text);
    if (const auto* error = std::get_if<RegexSyntaxError>(&syntax)) return kInvalid + error->reason;
    auto compiled = std::make_shared<const RE2>(std::get<std::string>(syntax), matcherOptions());
    switch (compiled->error_code()) {
      case RE2::NoError: break;
      case RE2::ErrorRepeatSize:  // intervals are checked before, so this is the bound on nesting them
        return "InstanceIgnoreRegex is too large: its counted repetitions repeat more than 1000 times (" +
               compiled->error_arg() + ")";
      case RE2::ErrorPatternTooLarge:
        return "InstanceIgnoreRegex is too large: it needs more than " + std::to_string(kMemoryLimit >> 20) +
               " MiB compiled";
      default: return kInvalid + compiled->error();
    }
    pattern.compiled_ = std::move(compiled);
  }
  pattern.text_ = std::move(text);
  return pattern;
}

bool InstanceIgnorePattern::ignores(std::string_view unitName) const {
  return compiled_ && RE2::PartialMatch(re2::StringPiece(unitName.data(), unitName.size()), *compiled_);
}

}  // namespace corvane::services

#include "services/config/instance_ignore_pattern.h"

#include <stdexcept>

namespace corvane::services {

namespace {

std::string errorText(int code, const regex_t* regex) {
  char reason[256];
  ::regerror(code, regex, reason, sizeof reason);
  return std::string(reason) + " (error " + std::to_string(code) + ")";
}

}  // namespace

struct InstanceIgnorePattern::Compiled {
  regex_t regex{};
  bool valid = false;
  ~Compiled() {
    if (valid) ::regfree(&regex);
  }
};

std::variant<std::string, InstanceIgnorePattern> InstanceIgnorePattern::compile(std::string text) {
  InstanceIgnorePattern pattern;
  if (text.find('\0') != std::string::npos) return std::string("InstanceIgnoreRegex holds a NUL character");
  if (!text.empty()) {
    auto compiled = std::make_shared<Compiled>();
    int code = ::regcomp(&compiled->regex, text.c_str(), REG_EXTENDED | REG_NOSUB);
    if (code != 0) return "InstanceIgnoreRegex is not a valid regular expression: " + errorText(code, &compiled->regex);
    compiled->valid = true;
    pattern.compiled_ = std::move(compiled);
  }
  pattern.text_ = std::move(text);
  return pattern;
}

bool InstanceIgnorePattern::ignores(std::string_view unitName) const {
  if (!compiled_) return false;
  std::string name(unitName);
  int code = ::regexec(&compiled_->regex, name.c_str(), 0, nullptr, 0);
  if (code != 0 && code != REG_NOMATCH)
    throw std::runtime_error("InstanceIgnoreRegex failed on " + name + ": " + errorText(code, &compiled_->regex));
  return code == 0;
}

}  // namespace corvane::services

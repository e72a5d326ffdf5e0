#include "services/lint/lint_requests.h"

#include "app/lint_lines.h"
#include "services/lint/parse_error_lint.h"

namespace corvane::app::server {

std::vector<Lint> lintFileContents(bool fancy, services::ParseCache& cache, const std::string& contents,
                                   const std::string& path) {
  services::ParseResultPtr result = services::parseCached(cache, path, contents);
  std::vector<Lint> findings;
  forEachParseError(*result, [&](const parser::ParseError& error) {
    findings.push_back(parseErrorToLint(fancy, *result->text, path, error));
  });
  return findings;
}

}  // namespace corvane::app::server

#include "services/lint/lint_requests.h"

#include "services/lint/parse_error_lint.h"

namespace corvane::services {

std::vector<Lint> lintFileContents(bool fancy, ParseCache& cache, const std::string& contents,
                                   const std::string& path) {
  ParseResultPtr result = parseCached(cache, path, contents);
  std::vector<Lint> findings;
  forEachParseError(*result, [&](const parser::ParseError& error) {
    findings.push_back(parseErrorToLint(fancy, *result->text, path, error));
  });
  return findings;
}

}  // namespace corvane::services

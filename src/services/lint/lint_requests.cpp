/*
 * Joins the parse cache to the listing of findings; `path` goes both into the cache lookup and
 * into the findings.
 */
#include "services/lint/lint_requests.h"

#include "services/lint/parse_error_lint.h"

namespace corvane::services {

std::vector<Lint> lintFileContents(bool fancy, ParseCache& cache, const std::string& contents,
                                   const std::string& path) {
  return reportedFindings(fancy, *parseCached(cache, path, contents), path);
}

}  // namespace corvane::services

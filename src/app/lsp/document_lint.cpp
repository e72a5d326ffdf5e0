/*
 * Gets the parse from the project's cache and lists its recovered errors before the one that ended
 * it.
 */
#include "app/lsp/document_lint.h"

#include "app/lint_lines.h"

namespace corvane::app::lsp {

std::vector<Lint> lintDocument(const LspProject& project, const std::string& text, const std::string& path) {
  services::ParseResultPtr result = services::parseCached(*project.parseCache, path, text);
  std::vector<Lint> findings;
  // Walked backwards because the parser's list holds the latest error first.
  for (auto error = result->recovered.rbegin(); error != result->recovered.rend(); ++error)
    findings.push_back(lintOfParseError(path, *error));
  if (result->mainError) findings.push_back(lintOfParseError(path, *result->mainError));
  return findings;
}

}  // namespace corvane::app::lsp

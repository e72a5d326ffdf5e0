#pragma once

#include <string>
#include <vector>

#include "app/lint_record.h"
#include "app/lsp/lsp_state.h"

namespace corvane::app::lsp {

// The findings of a document's text parsed as the file at `path`, through the project's parse cache.
std::vector<Lint> lintDocument(const LspProject& project, const std::string& text, const std::string& path);

}  // namespace corvane::app::lsp

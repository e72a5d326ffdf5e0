#pragma once

// The outline of a design file: its entities, architectures, packages and
// package bodies, each followed by a selection of what it declares.

#include <nlohmann/json.hpp>

#include <string>

#include "app/lsp/text_positions.h"
#include "syntax/design_units.h"

namespace corvane::app::lsp {

// SymbolInformation records (kind Module, no container) in file order, each
// located in the document of the URI; positions convert through the text.
nlohmann::json designFileSymbols(const std::string& uri, const TextLines& lines, const syntax::DesignFile& items);

// The range of a located construct from (l1, c1) to the parser's end
// position (l2, c2): the end lands on the line before l2, never before l1.
nlohmann::json symbolRange(const TextLines& lines, syntax::SourcePos start, syntax::SourcePos end);

}  // namespace corvane::app::lsp

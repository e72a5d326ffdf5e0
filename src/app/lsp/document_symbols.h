#pragma once

// The outline of a design file as the protocol's records: a flat list of
// SymbolInformation, or, for a client that announces it supports them, a
// tree of DocumentSymbol.

#include <functional>
#include <string>
#include <string_view>

#include "app/lsp/text_positions.h"
#include "services/queries/document_outline.h"

namespace corvane::app::lsp {

// The protocol's symbol kind of an outline kind.
int protocolSymbolKind(services::OutlineKind kind);

// Gives `put` the JSON text of the outline's records a part at a time, as the file is walked, so
// that neither the outline nor its text is ever held whole: SymbolInformation records (no
// container) in the outline's order, a symbol before what it holds, each located in the document
// of `uri` (with `flatUri`), or else DocumentSymbol records, each holding its children.
// Positions convert through `lines`, which index the text the file was parsed from.
void writeDocumentSymbols(const syntax::DesignFile& file, const text::LineIndex& index, const TextLines& lines,
                          const std::string* flatUri, const std::function<void(std::string_view)>& put);

}  // namespace corvane::app::lsp

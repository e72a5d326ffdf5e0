#pragma once

// The texts with which hover and completion describe a declaration: one space
// between their words, whichever optional parts (constraint, default, mode) are
// absent. Parameter lists are one group: flat when the line fits the page, else
// one parameter per line.

#include <optional>
#include <string_view>

#include "services/editor/editor_records.h"
#include "services/symbols/symbol.h"
#include "syntax/printer/doc.h"

namespace corvane::services {

// The completion entry's summary of a symbol's kind: the kind word and the type
// information, never the symbol's own name.
syntax::printer::Doc renderSymbolDoc(const SymbolKind& kind);

// The hover document of a declaration: kind word, name and, for objects,
// literals, ports and subprograms, the type information; for types and
// subtypes "is" and what follows it in the declaration; its reserved words
// upper case as its kind word is.
syntax::printer::Doc renderHoverDecl(std::string_view name, const SymbolKind& kind);

// The same document with its reserved words as the layout writes them, in no one case: what two
// declarations are compared by once their case is set aside, without the pass over the text.
syntax::printer::Doc renderDeclWords(std::string_view name, const SymbolKind& kind);

// The hover document of a record element: "ELEMENT", its name, its subtype
// and, in parentheses, the record type that declares it ("Record:", a space,
// the type's name).
syntax::printer::Doc renderElementHover(std::string_view name, const syntax::Type& subtype, std::string_view record);

// A subprogram's one-line signature for the completion entry's detail, the
// same text as its hover declaration; none for the other kinds.
std::optional<syntax::printer::Doc> renderDeclDetail(std::string_view name, const SymbolKind& kind);

// The completion kind of a symbol kind, one to one but for a physical unit, which is offered as an
// enumeration literal is.
CompletionKind completionKindOf(const SymbolKind& kind);

// The one-letter mark of a completion entry: ports and procedures share "P",
// types and subtypes "T", enumeration literals and physical units "E".
std::string_view symbolKindLetter(const SymbolKind& kind);

}  // namespace corvane::services

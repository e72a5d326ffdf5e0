/*
 * Turns a symbol into a completion entry and decides whether it joins a list. Rendering goes
 * through editorText, which lays documents out on the wide page, and appendDistinct keeps an equal
 * entry from being added twice.
 */
#include "services/queries/declaration_completions.h"

#include <algorithm>
#include <string>

#include "services/rendering/declaration_docs.h"
#include "syntax/printer/layout.h"

namespace corvane::services {
namespace {

std::string editorText(const syntax::printer::Doc& doc) {
  return syntax::printer::render(doc, syntax::printer::widePage);
}

}  // namespace

Completion declarationCompletion(const Symbol& symbol) {
  std::optional<std::string> detailed;
  // Stays unset when renderDeclDetail gives nothing for the kind, which differs from an empty
  // detail.
  if (auto detail = renderDeclDetail(symbol.symbolName, symbol.symbolKind)) detailed = editorText(*detail);
  return Completion{std::string(symbol.symbolName),
                    std::string(symbol.symbolName),
                    std::string(symbolKindLetter(symbol.symbolKind)),
                    editorText(renderSymbolDoc(symbol.symbolKind)),
                    std::move(detailed),
                    completionKindOf(symbol.symbolKind)};
}

bool offeredWhereNamesAre(const Symbol& symbol) {
  // An attribute is named after an apostrophe, a record's element after its record's prefix.
  return !std::holds_alternative<AttributeS>(symbol.symbolKind) && !std::holds_alternative<ElementS>(symbol.symbolKind);
}

void appendDistinct(Completion entry, std::size_t first, std::vector<Completion>& out) {
  // With five entries in out and first at 3, just entries 3 and 4 are compared. first must not
  // exceed the size of out.
  if (std::find(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), entry) == out.end())
    out.push_back(std::move(entry));
}

}  // namespace corvane::services

#include "services/queries/occurrence_denotation.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/name_key.h"
#include "services/denotation/overloads/aliased_names.h"
#include "services/denotation/overloads/call_formals.h"
#include "services/denotation/overloads/call_overloads.h"
#include "services/denotation/denotation.h"
#include "services/denotation/scopes/package_declarations.h"
#include "services/denotation/scopes/parameter_symbols.h"
#include "services/denotation/tree/text_lines.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

// Whether a name of `symbol`'s kind may name others whose types tell them apart: overloads, a
// record's element (its prefix's type), a subprogram's parameter (its call's overload).
bool mayBeChosenByTypes(const Symbol& symbol) {
  return std::visit(
      [](const auto& kind) {
        using Kind = std::decay_t<decltype(kind)>;
        if constexpr (requires { kind.interface.role; })
          return kind.interface.role == InterfaceRole::Parameter;
        else
          return std::is_same_v<Kind, Function> || std::is_same_v<Kind, Procedure> ||
                 std::is_same_v<Kind, EnumConstant> || std::is_same_v<Kind, ElementS> || std::is_same_v<Kind, AliasS>;
      },
      symbol.symbolKind);
}

bool subprogram(const Denoted& denoted) {
  return denoted.symbol && (std::holds_alternative<Function>(denoted.symbol->symbolKind) ||
                            std::holds_alternative<Procedure>(denoted.symbol->symbolKind));
}

// Whether the declaration is a subprogram's parameter.
bool parameter(const Denoted& denoted) {
  return denoted.symbol && std::visit(
                               [](const auto& kind) {
                                 if constexpr (requires { kind.interface.role; })
                                   return kind.interface.role == InterfaceRole::Parameter;
                                 else
                                   return false;
                               },
                               static_cast<const SymbolKind::variant&>(denoted.symbol->symbolKind));
}

// Where the word at the cursor stands, as a declaration's name place counts it.
NamePlace wordPlace(const CursorSite& site) {
  return NamePlace{static_cast<uint32_t>(site.request->line + 1), text::utf16Length(site.line.substr(0, site.wordStart)),
                   0};
}

// Whether `symbol`, declared under `key`, is declared in a region inside the unit (a protected
// type's declaration or body, a process, a subprogram) rather than its part or a package.
bool declaredInRegion(const VisibleSymbols& visible, const Symbol* symbol, const std::string& key) {
  auto holds = [&](const auto& table) {
    auto found = table.find(key);
    return found != table.end() &&
           std::any_of(found->second.begin(), found->second.end(), [&](const Symbol& each) { return &each == symbol; });
  };
  return std::any_of(visible.regions.begin(), visible.regions.end(), [&](const RegionNames& region) {
    return holds(region.own) || (region.declared && holds(*region.declared));
  });
}

// A subprogram's declaration, with the package whose names it is among (empty: the unit's own).
struct RankedDeclaration {
  const Symbol* symbol;
  const UnitKey* package;
};

// The package that a declaration belongs to: its own, or for the unit's own declarations the package
// whose declaration or body holds the cursor; empty for another unit's own.
const UnitKey& homePackage(const RankedDeclaration& declaration, const ResolvedRequest* resolved) {
  if (!declaration.package->unit.empty() || !resolved || !resolved->ownPackage) return *declaration.package;
  return *resolved->ownPackage;
}

// Of the subprograms `ranked` (innermost first), the outermost declaration of `ranked[from]`: the
// last of its signature in the same package (a body only in another package than a visible
// namesake's is a subprogram of its own), one in a region inside the unit where it is declared in
// one (a protected body's method is declared in its type, not outside it, whatever namesake the
// package has).
std::size_t outermostDeclaration(const std::vector<RankedDeclaration>& ranked, std::size_t from,
                                 const Denotation& denoted) {
  const auto* resolved = resolvedOf(denoted.resolution);
  const Symbol* symbol = ranked[from].symbol;
  const std::string key = parser::nameKey(symbol->symbolName);
  const bool inRegion = resolved && declaredInRegion(resolved->visibleSymbols, symbol, key);
  std::optional<std::string> signature;  // written once a candidate may share it
  const UnitKey& home = homePackage(ranked[from], resolved);
  std::size_t outermost = from;
  for (std::size_t i = from + 1; i < ranked.size(); ++i) {
    const SymbolKind& kind = ranked[i].symbol->symbolKind;
    if (!std::holds_alternative<Function>(kind) && !std::holds_alternative<Procedure>(kind)) continue;
    if (homePackage(ranked[i], resolved) != home || !maySignAlike(*symbol, *ranked[i].symbol)) continue;
    if (!signature) signature = seenSignatureKey(resolved, *symbol);
    if (seenSignatureKey(resolved, *ranked[i].symbol) != *signature) continue;
    if (inRegion && !declaredInRegion(resolved->visibleSymbols, ranked[i].symbol, key)) break;
    outermost = i;
  }
  return outermost;
}

// The keys of the names after `function` or `procedure` on the line that `at` stands on (an
// operator's symbol without its quotes).
std::vector<std::string> subprogramNamesOnLine(const parser::ParseResult& parse, const FilePosition& at) {
  std::vector<std::string> names;
  auto line = parse.lines().line(at.line - 1);
  if (!line) return names;
  bool named = false;
  for (std::size_t i = 0; i < line->size();) {
    if (named && (*line)[i] == '"') {
      const std::size_t close = line->find('"', i + 1);
      if (close == std::string_view::npos) break;
      names.push_back(parser::nameKey(line->substr(i + 1, close - i - 1)));
      named = false;
      i = close + 1;
      continue;
    }
    if (!parser::isWordOrNonAsciiByte(static_cast<unsigned char>((*line)[i]))) {
      if ((*line)[i] == '-' && i + 1 < line->size() && (*line)[i + 1] == '-') break;
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < line->size() && parser::isWordOrNonAsciiByte(static_cast<unsigned char>((*line)[end]))) ++end;
    const std::string key = parser::nameKey(line->substr(i, end - i));
    if (named) names.push_back(key);
    named = key == "function" || key == "procedure";
    i = end;
  }
  return names;
}

// Where the parameter named `key` of the subprogram `symbol` stands, its declaration's text being
// that of `source`.
std::optional<Loc> parameterPlace(const parser::ParseResult& source, const Symbol& symbol, const std::string& key) {
  std::optional<Loc> place;
  forEachParameter(symbol.symbolKind, [&](std::string_view name, const SymbolKind&) {
    if (place || parser::nameKey(name) != key) return;
    const NamePlace at = namePlaceOfView(source, name);
    if (at.line > 0) place = Loc{std::string(symbol.symbolPosition.file), at.line, at};
  });
  return place;
}

// Where the parameter named `key` of the subprogram that `entry` declares stands.
std::optional<Loc> declarationParameter(const Database& index, const parser::ParseResult& parse,
                                        const VisibleEntry& entry, const std::string& key) {
  const std::string file(entry.symbol->symbolPosition.file);
  if (const parser::ParseResult* source = declarationSourceParse(index, parse, entry.package, file))
    if (auto place = parameterPlace(*source, *entry.symbol, key)) return place;
  // A protected type's declaration seen around its body is read from the package's parse.
  for (const auto* row : index.packageTable.rowsOfFile(file))
    if (row->rowValue.parsed)
      if (auto place = parameterPlace(*row->rowValue.parsed, *entry.symbol, key)) return place;
  return std::nullopt;
}

// A parameter of a subprogram whose body holds the cursor (the innermost that has a parameter of
// the name, a subprogram nested in it seeing it too) is the parameter of that subprogram's outermost
// declaration (a package's, a protected type's), as its body is.
std::optional<Loc> specificationParameter(const Database& index, const Denotation& denoted, const Denoted& best,
                                          const ParseResultPtr& parse) {
  const auto* resolved = resolvedOf(denoted.resolution);
  if (!resolved || resolved->enclosingSubprograms.empty() || !best.symbol || !parse || !parse->text)
    return std::nullopt;
  if (!parameter(best)) return std::nullopt;
  const std::string key = parser::nameKey(denoted.word);
  for (auto at = resolved->enclosingSubprograms.rbegin(); at != resolved->enclosingSubprograms.rend(); ++at) {
    for (const std::string& name : subprogramNamesOnLine(*parse, *at)) {
      const std::vector<VisibleEntry> entries = resolved->visibleSymbols.find(name);
      const VisibleEntry* body = nullptr;
      for (const VisibleEntry& entry : entries)
        if (entry.symbol->symbolPosition == *at) body = &entry;
      if (!body) continue;
      const std::optional<Loc> own = parameterPlace(*parse, *body->symbol, key);
      // A subprogram nested in the one that declares the parameter: that one is further out.
      if (!own) break;
      // The cursor's name is the body's parameter, not a namesake declared inside the body.
      if (own->name != best.loc.name || own->locLine != best.loc.locLine) return std::nullopt;
      std::vector<RankedDeclaration> ranked;
      for (const VisibleEntry& entry : entries) ranked.push_back({entry.symbol, &entry.package});
      const VisibleEntry* outermost =
          &entries[outermostDeclaration(ranked, static_cast<std::size_t>(body - entries.data()), denoted)];
      if (outermost == body) return std::nullopt;
      return declarationParameter(index, *parse, *outermost, key);
    }
  }
  return std::nullopt;
}

// A named formal of a call is the parameter of the called subprogram's outermost declaration, as
// the call's name is that subprogram.
std::optional<Loc> outermostFormal(const Database& index, const Denotation& denoted, const Denoted& best,
                                   const ParseResultPtr& parse) {
  const auto* resolved = resolvedOf(denoted.resolution);
  if (!resolved || !denoted.site || !denoted.site->tree.formal || !parse) return std::nullopt;
  const CallFormalAt& call = *denoted.site->tree.formal;
  const std::string key = parser::nameKey(call.formal);
  if (key != parser::nameKey(denoted.word)) return std::nullopt;
  const CalledSubprograms called = calledSubprograms(index, *resolved, call);
  std::vector<RankedDeclaration> ranked;
  std::optional<std::size_t> from;
  for (const VisibleEntry& candidate : called.candidates) {
    if (!from)
      if (auto formal = parameterOf(index, *resolved, candidate, key); formal && symbolLoc(formal->parameter) == best.loc)
        from = ranked.size();
    ranked.push_back({candidate.symbol, &candidate.package});
  }
  if (!from) return std::nullopt;
  const std::size_t outermost = outermostDeclaration(ranked, *from, denoted);
  if (outermost == *from) return std::nullopt;
  return declarationParameter(index, *parse, called.candidates[outermost], key);
}

// A constant of a package body that its package declares deferred (`constant c : t;`) is that
// deferred constant, as a subprogram's body is its declaration.
std::optional<Loc> deferredConstant(const Denotation& denoted, const Denoted& best) {
  const auto* resolved = resolvedOf(denoted.resolution);
  if (!resolved || !resolved->ownPackage || !best.symbol || !std::holds_alternative<ThisUnit>(best.location) ||
      !std::holds_alternative<Constant>(best.symbol->symbolKind))
    return std::nullopt;
  const std::string key = parser::nameKey(best.symbol->symbolName);
  for (const PackageScope& scope : resolved->visibleSymbols.packages) {
    if (scope.package != *resolved->ownPackage || !scope.declaration) continue;
    for (const Symbol& symbol : scope.declaration->find(key)) {
      const auto* constant = std::get_if<Constant>(&symbol.symbolKind);
      if (constant && !constant->defaultValue && &symbol != best.symbol) return symbolLoc(symbol);
    }
    return std::nullopt;
  }
  return std::nullopt;
}

// A package body's own name (in its header or after its `end`) is a use of its package, as a
// subprogram body's name is of its declaration: the package's place among the project's
// declarations of the name.
std::optional<Loc> packageOfBody(const Database& index, const Denotation& denoted) {
  if (!denoted.unitName || denoted.elsewhere.empty()) return std::nullopt;
  const Loc& own = denoted.elsewhere.front();
  for (const auto* body : index.packageBodyTable.rowsOfFile(own.locFName)) {
    if (static_cast<int64_t>(body->rowValue.importer.packageUnit.start.line) != own.locLine) continue;
    for (const auto* package : index.packageTable.rowsWithKey(body->rowKey))
      for (const Loc& each : denoted.elsewhere)
        if (each.locFName == package->rowFile &&
            each.locLine == static_cast<int64_t>(package->rowValue.importer.packageUnit.start.line))
          return each;
  }
  return std::nullopt;
}

// Whether a non-object alias may name the declaration: an alias only where it names one itself.
bool aliasable(const Database& index, const Denotation& denoted, const Denoted& declaration) {
  if (!declaration.symbol || !nonObjectDeclaration(*declaration.symbol)) return false;
  const auto* resolved = resolvedOf(denoted.resolution);
  if (!std::holds_alternative<AliasS>(declaration.symbol->symbolKind)) return true;
  return resolved && !aliasedDeclarations(index, *resolved, VisibleEntry{declaration.location, declaration.symbol,
                                                                         declaration.package})
                          .empty();
}

}  // namespace

std::optional<Loc> occurrenceDenotation(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                                        const RequestLocation& request, const ParseResultPtr& parse,
                                        bool* aliased, bool* chosenByTypes) {
  if (aliased) *aliased = false;
  if (chosenByTypes) *chosenByTypes = false;
  // The project's declarations of the name answer only a unit's name or a name without its own.
  Denotation denoted = denotationAt(ide, index, request, parse, nullptr, Description::Skipped);
  if (denoted.kind == DenotationKind::Keyword) return std::nullopt;
  if (denoted.unitName || !denoted.best()) addProjectDeclarations(ide, index, request, parse, scopes, denoted);
  // A unit's name that the scope tables hold is answered from them, as definition answers it.
  const Denoted* best = denoted.unitName && !denoted.elsewhere.empty() ? nullptr : denoted.best();
  if (chosenByTypes)
    *chosenByTypes = denoted.declarations.size() > 1 || (best && best->symbol && mayBeChosenByTypes(*best->symbol));
  if (!best) {
    if (auto package = packageOfBody(index, denoted)) return package;
    return denoted.elsewhere.empty() ? std::nullopt : std::optional<Loc>(denoted.elsewhere.front());
  }
  // A declaration's own name denotes that very declaration, whatever namesakes it has.
  const NamePlace here = denoted.site ? wordPlace(*denoted.site) : NamePlace{};
  for (const Denoted& each : denoted.declarations)
    if (parse && each.loc.locFName == parse->fileName && each.loc.name.line == here.line &&
        each.loc.name.character == here.character)
      best = &each;
  // A name of a non-object alias is a use of the alias: references at what it denotes reach it
  // through the alias's own uses.
  if (const Denoted* alias = denoted.throughAlias(); alias && best == denoted.best()) {
    if (aliased) *aliased = true;
    return alias->loc;
  }
  if (aliased) *aliased = aliasable(index, denoted, *best);
  // The declarations of one subprogram are ranked from the innermost out (a body before its
  // package's declaration): the outermost names it wherever it is seen.
  // A protected body's name (after its `end`) is a use of its type, as a package body's is of its
  // package.
  if (best->symbol && std::holds_alternative<ProtectedTypeS>(best->symbol->symbolKind)) return symbolLoc(*best->symbol);
  if (subprogram(*best)) {
    std::vector<RankedDeclaration> ranked;
    for (const Denoted& each : denoted.declarations) ranked.push_back({each.symbol, &each.package});
    const auto from = static_cast<std::size_t>(best - denoted.declarations.data());
    // Subprograms without a symbol (none in practice) keep the answer as it is.
    if (std::none_of(ranked.begin(), ranked.end(), [](const RankedDeclaration& each) { return !each.symbol; }))
      best = &denoted.declarations[outermostDeclaration(ranked, from, denoted)];
  } else if (auto formal = outermostFormal(index, denoted, *best, parse)) {
    return formal;
  } else if (auto parameter = specificationParameter(index, denoted, *best, parse)) {
    return parameter;
  } else if (auto deferred = deferredConstant(denoted, *best)) {
    return deferred;
  }
  return best->loc;
}

RequestLocation occurrenceAt(const std::string& file, const RequestText& text, std::size_t begin) {
  const text::LineIndex& lines = text.lines();
  const std::size_t line = lines.lineIndexOf(begin);
  const std::string_view code = text;
  const std::string_view before = code.substr(lines.lineStart(line), begin - lines.lineStart(line));
  return RequestLocation{file, text, static_cast<int64_t>(line), text::codePointCount(before), begin};
}

}  // namespace corvane::services

#include "services/denotation/overloads/call_overloads.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <list>
#include <optional>

#include "parser/expressions/name_at.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/name_key.h"
#include "services/denotation/types/aggregate_fit.h"
#include "services/denotation/types/argument_types.h"
#include "services/denotation/types/kept_implicit_operations.h"
#include "services/denotation/types/protected_methods.h"
#include "services/denotation/types/subprogram_profile.h"
#include "services/denotation/types/type_marks.h"
#include "services/rendering/declaration_docs.h"
#include "syntax/printer/layout.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

using syntax::Expression;

bool wordByte(char c) { return parser::isWordOrNonAsciiByte(static_cast<unsigned char>(c)); }

bool subprogram(const Symbol& symbol) {
  return std::holds_alternative<Function>(symbol.symbolKind) || std::holds_alternative<Procedure>(symbol.symbolKind);
}

const syntax::Signature* aliasSignature(const Symbol& symbol) {
  const auto* alias = std::get_if<AliasS>(&symbol.symbolKind);
  return alias ? alias->alias->aliasSignature : nullptr;
}

// A member of an overload set: a subprogram, an enumeration literal, or an alias of a subprogram
// (one with a signature).
bool overloadable(const Symbol& symbol) {
  return subprogram(symbol) || std::holds_alternative<EnumConstant>(symbol.symbolKind) || aliasSignature(symbol);
}

// Whether a candidate is called as a function: a function, an enumeration literal (a function of no
// parameters), an alias whose signature has a result.
bool functionLike(const Symbol& symbol) {
  if (const auto* signature = aliasSignature(symbol)) return signature->returnType != nullptr;
  return !std::holds_alternative<Procedure>(symbol.symbolKind);
}


std::vector<ProfileParameter> parametersOf(const SymbolKind& kind) {
  std::optional<SubprogramProfile> profile = subprogramProfile(kind);
  return profile ? std::move(profile->parameters) : std::vector<ProfileParameter>{};
}

// The type mark of a function's result or of an alias's signature's; none for others.
const syntax::Name* resultName(const Symbol& symbol) {
  const std::optional<SubprogramProfile> profile = subprogramProfile(symbol.symbolKind);
  return profile ? profile->result : nullptr;
}

// The type of a candidate's result: a function's return type, an enumeration literal's type, an
// alias's signature's result; none for a procedure.
std::optional<BaseType> resultType(TypeOracle& types, const VisibleEntry& candidate) {
  const Symbol& symbol = *candidate.symbol;
  if (const auto* literal = std::get_if<EnumConstant>(&symbol.symbolKind))
    return types.base(parser::nameKey(literal->typeName), candidate);
  if (const syntax::Name* result = resultName(symbol)) return types.markBase(*result, candidate);
  return std::nullopt;
}

// How well a call fits a candidate, the best first: 0 when its arguments match the parameters in
// number and names and no argument's type conflicts, 1 when only a type conflicts, 2 when they do
// not match, 3 for a function where a statement begins or a procedure in an expression; then the
// more arguments whose type fits, the better.
struct Score {
  int group = 2;
  int fitting = 0;
  auto operator<=>(const Score& other) const {
    if (group != other.group) return group <=> other.group;
    return other.fitting <=> fitting;
  }
};

// Whether the call stands where a statement begins (a procedure's) or inside an expression (a
// function's), as the code before it tells; unknown after `=>` and `else`, which both may precede.
enum class CallPlace { Statement, Expression, Unknown };

// Whether the code before `from` on its line is blank.
bool lineHolds(std::string_view code, std::size_t from) {
  return std::all_of(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(from),
                     [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

bool startsWithWord(std::string_view code, std::string_view word) {
  std::size_t at = 0;
  while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at]))) ++at;
  std::size_t end = at;
  while (end < code.size() && wordByte(code[end])) ++end;
  return parser::nameKey(code.substr(at, end - at)) == word;
}

// Lines looked back over for the code before a call.
constexpr int64_t kLinesBack = 16;

CallPlace callPlace(const RequestText& text, int64_t lineNumber, std::size_t wordStart) {
  for (int64_t back = 0; back <= kLinesBack && lineNumber - back >= 0; ++back) {
    auto line = text.line(lineNumber - back);
    if (!line) return CallPlace::Unknown;
    std::string_view code = back == 0 ? line->substr(0, wordStart) : *line;
    // A comment on an earlier line ends its code (a "--" in a string there is rare enough).
    if (back > 0) code = code.substr(0, std::min(code.find("--"), code.size()));
    // A selected name's prefix (`work.pkg.f`, `obj.method`) is looked past: what stands before it
    // tells the place.
    if (back == 0) {
      std::size_t start = code.size();
      while (start > 0 && (wordByte(code[start - 1]) || code[start - 1] == '.')) --start;
      if (start < code.size() && code.back() == '.') code = code.substr(0, start);
    }
    while (!code.empty() && std::isspace(static_cast<unsigned char>(code.back()))) code.remove_suffix(1);
    if (code.empty()) continue;
    std::size_t end = code.size();
    while (end > 0 && wordByte(code[end - 1])) --end;
    if (end < code.size()) {
      const std::string word = parser::nameKey(code.substr(end));
      for (const char* statement : {"begin", "then", "loop", "generate"})
        if (word == statement) return CallPlace::Statement;
      // An `else` alone on its line is an if statement's; after a condition, a waveform's.
      if (word == "else") return lineHolds(code, end) ? CallPlace::Statement : CallPlace::Unknown;
      return CallPlace::Expression;  // an operator word, `return`, `if`, `when`, `until` ...
    }
    const char last = code.back();
    if (last == ';') return CallPlace::Statement;
    // `when choices =>` that begins a line is a case alternative's; else an association's.
    if (last == '>' && code.size() > 1 && code[code.size() - 2] == '=')
      return startsWithWord(code, "when") ? CallPlace::Statement : CallPlace::Unknown;
    if (last == ':') return CallPlace::Statement;  // after a label
    return CallPlace::Expression;
  }
  return CallPlace::Unknown;
}

// The actual of each parameter, null where the call leaves it to its default; none where the call's
// arguments do not match the parameters in number and names.
std::optional<std::vector<const Expression*>> actualsOf(const std::vector<ProfileParameter>& parameters,
                                                       const syntax::PortMap& call) {
  std::vector<const Expression*> actuals(parameters.size(), nullptr);
  std::vector<bool> given(parameters.size(), false);
  if (call.positionalActuals.size() > parameters.size()) return std::nullopt;
  for (std::size_t i = 0; i < call.positionalActuals.size(); ++i) {
    given[i] = true;
    actuals[i] = call.positionalActuals[i];
  }
  for (const syntax::NamedAssociation& association : call.namedAssociations) {
    const std::string formal = parser::nameKey(association.formal.value.objectName);
    auto it = std::find_if(parameters.begin(), parameters.end(),
                           [&](const ProfileParameter& p) { return !p.name.empty() && parser::nameKey(p.name) == formal; });
    if (it == parameters.end()) return std::nullopt;
    const auto at = static_cast<std::size_t>(it - parameters.begin());
    // A formal associated in parts (`rec.a => x, rec.b => y`) is given once whole: its parts'
    // actuals are of its elements' types, not its own.
    const bool part = !association.formal.value.targetSuffixes.empty();
    if (given[at] && (!part || actuals[at])) return std::nullopt;
    given[at] = true;
    actuals[at] = part ? nullptr : association.actual;
  }
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (!given[i] && !parameters[i].defaulted) return std::nullopt;
  return actuals;
}

Score scoreOf(TypeOracle& types, const syntax::PortMap& call, CallPlace place, const BaseType* expected,
              const VisibleEntry& candidate) {
  const bool function = functionLike(*candidate.symbol);
  if ((place == CallPlace::Statement && function) || (place == CallPlace::Expression && !function)) return Score{3, 0};
  const std::vector<ProfileParameter> parameters = parametersOf(candidate.symbol->symbolKind);
  Score score;
  const auto actuals = actualsOf(parameters, call);
  if (!actuals) return score;
  score.group = 0;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (!(*actuals)[i]) continue;
    const BaseType parameter = types.markBase(*parameters[i].mark, candidate);
    if (parameter.key.empty()) continue;
    const Fit fit = argumentFit(types, (*actuals)[i], parameter);
    if (fit == Fit::Conflicts) score.group = 1;
    if (fit == Fit::Fits) ++score.fitting;
  }
  // The result's type against the type the context expects.
  if (expected && expected->definition && function) {
    if (auto result = resultType(types, candidate)) {
      if (result->definition) {
        if (sameType(*result, *expected)) ++score.fitting;
        else score.group = std::max(score.group, 1);
      }
    }
  }
  return score;
}

// The candidates with their scores, the best first (of equal scores, in their order).
std::vector<std::pair<Score, VisibleEntry>> scoredCandidates(TypeOracle& types, const syntax::PortMap& call,
                                                             CallPlace place, const BaseType* expected,
                                                             std::vector<VisibleEntry>& entries) {
  std::vector<std::pair<Score, VisibleEntry>> scored;
  scored.reserve(entries.size());
  for (VisibleEntry& entry : entries) scored.emplace_back(scoreOf(types, call, place, expected, entry), std::move(entry));
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return scored;
}

}  // namespace

bool signatureFits(TypeOracle& types, const syntax::Signature& signature, const VisibleEntry& writtenAt,
                   const VisibleEntry& candidate) {
  if (!overloadable(*candidate.symbol)) return false;
  const std::vector<ProfileParameter> parameters = parametersOf(candidate.symbol->symbolKind);
  if (parameters.size() != signature.parameterTypes.size()) return false;
  // Two types are one where they are found as one declaration, else by their names' keys; a type
  // not found fits any (unlike sameType, which the types of arguments are compared by).
  auto sameOrUnknownType = [](const BaseType& a, const BaseType& b) {
    if (a.declaration && b.declaration)
      return a.declaration->symbol->symbolPosition == b.declaration->symbol->symbolPosition &&
             a.declaration->symbol->symbolName == b.declaration->symbol->symbolName;
    return a.key.empty() || b.key.empty() || a.key == b.key;
  };
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (!sameOrUnknownType(types.markBase(signature.parameterTypes[static_cast<uint32_t>(i)], writtenAt),
                  types.markBase(*parameters[i].mark, candidate)))
      return false;
  // A function's or a literal's result is written after `return`; a procedure has none.
  const bool function = functionLike(*candidate.symbol);
  if (!signature.returnType) return !function;
  if (!function) return false;
  const BaseType written = types.markBase(*signature.returnType, writtenAt);
  if (const auto* literal = std::get_if<EnumConstant>(&candidate.symbol->symbolKind))
    return sameOrUnknownType(written, types.base(parser::nameKey(literal->typeName), candidate));
  const syntax::Name* result = resultName(*candidate.symbol);
  return !result || sameOrUnknownType(written, types.markBase(*result, candidate));
}

namespace {

// The index type of an array object's index at the argument's position.
std::optional<BaseType> indexType(TypeOracle& types, const VisibleEntry& object, const EnclosingCall& call) {
  const syntax::Type* subtype = objectSubtype(object.symbol->symbolKind);
  if (!subtype || !call.arguments.namedAssociations.empty()) return std::nullopt;
  BaseType type = types.markBase(subtype->typeMark, object);
  const auto* array = type.definition ? std::get_if<syntax::Array>(type.definition) : nullptr;
  if (!array || !type.declaration) return std::nullopt;
  const auto& actuals = call.arguments.positionalActuals;
  const auto& indices = array->arrayType.indexSubtypes;
  for (std::size_t i = 0; i < actuals.size() && i < indices.size(); ++i) {
    if (actuals[static_cast<uint32_t>(i)] != call.actual) continue;
    // `t range <>`, or a discrete range written as a type mark (`array (t) of ...`).
    const syntax::Scalar& written = indices[static_cast<uint32_t>(i)];
    std::string_view mark;
    if (const auto* index = std::get_if<syntax::ScalarSubtype>(&written)) mark = index->typeMark;
    else if (const auto* range = std::get_if<syntax::RangeType>(&std::get<syntax::ScalarType>(written).discreteRange))
      mark = range->typeMark;
    if (mark.empty()) return std::nullopt;
    BaseType found = types.base(parser::nameKey(mark), *type.declaration);
    if (!found.definition) return std::nullopt;
    return found;
  }
  return std::nullopt;
}

// Whether the call `actual` (`f(x)`) may be of the type `formal`: a function of its name that its
// arguments fit returns it. An actual of another form, or a name that is no function's, may.
bool callMayBe(TypeOracle& types, const Expression* actual, const BaseType& formal) {
  const auto* named = actual ? std::get_if<syntax::NameExpr>(actual) : nullptr;
  if (!named) return true;
  const std::optional<Fit> fit = types.callFit(named->name, formal);
  return !fit || *fit != Fit::Conflicts;
}

// The type of the formal that the argument is associated with, where every candidate of the call
// that its other arguments fit agrees on it (of nested calls, the outer one decides the inner);
// where they disagree, the candidates whose formal the argument, a call, cannot be of are left out.
std::optional<BaseType> formalType(TypeOracle& types, const std::vector<VisibleEntry>& candidates,
                                   const EnclosingCall& call, const BaseType* result) {
  std::vector<BaseType> formals;
  for (const VisibleEntry& candidate : candidates) {
    if (!overloadable(*candidate.symbol) || functionLike(*candidate.symbol) == call.procedure) continue;
    // A function of another result than the context wants is not the one called.
    if (result && result->definition && !call.procedure)
      if (auto own = resultType(types, candidate); own && own->definition && !sameType(*own, *result)) continue;
    const std::vector<ProfileParameter> parameters = parametersOf(candidate.symbol->symbolKind);
    const auto actuals = actualsOf(parameters, call.arguments);
    if (!actuals) continue;
    std::optional<BaseType> formal;
    bool fits = true;
    for (std::size_t i = 0; i < parameters.size() && fits; ++i) {
      BaseType parameter = types.markBase(*parameters[i].mark, candidate);
      if ((*actuals)[i] == call.actual) {
        if (parameter.key.empty()) return std::nullopt;
        formal = std::move(parameter);
        fits = aggregateMayBe(call.actual, *formal);
      } else if (!parameter.key.empty() && (*actuals)[i]) {
        fits = argumentFit(types, (*actuals)[i], parameter) != Fit::Conflicts;
      }
    }
    if (!fits || !formal) continue;
    if (!formal->definition) return std::nullopt;
    formals.push_back(std::move(*formal));
  }
  auto agreed = [&]() -> std::optional<BaseType> {
    if (formals.empty()) return std::nullopt;
    for (const BaseType& formal : formals)
      if (!sameType(formal, formals.front())) return std::nullopt;
    return formals.front();
  };
  if (auto one = agreed()) return one;
  std::erase_if(formals, [&](const BaseType& formal) { return !callMayBe(types, call.actual, formal); });
  return agreed();
}

// The type that a call's argument or an array's index wants.
std::optional<BaseType> argumentType(TypeOracle& types, const NameLookup& visible, const EnclosingCall& call,
                                     const std::vector<VisibleEntry>* callees) {
  const std::optional<BaseType> result =
      call.context ? wantedType(types, visible, *call.context) : std::optional<BaseType>();
  if (call.selected) return callees ? formalType(types, *callees, call, result ? &*result : nullptr) : std::nullopt;
  const std::vector<VisibleEntry> candidates = visible.find(parser::nameKey(call.callee));
  if (candidates.empty()) return std::nullopt;
  if (objectSubtype(candidates.front().symbol->symbolKind)) return indexType(types, candidates.front(), call);
  return formalType(types, candidates, call, result ? &*result : nullptr);
}

// The type of a value of an aggregate of the type `aggregate`: of a one-dimensional array its
// element type, of a record the type of the element at the step's position or of its name.
std::optional<BaseType> valueType(TypeOracle& types, const BaseType& aggregate, const AggregateStep& step) {
  if (!aggregate.definition || !aggregate.declaration) return std::nullopt;
  const syntax::Type* value = nullptr;
  if (const auto* array = std::get_if<syntax::Array>(aggregate.definition)) {
    value = &array->arrayType.elementSubtype;
  } else if (const auto* record = std::get_if<syntax::Record>(aggregate.definition)) {
    std::size_t position = 0;
    for (const syntax::ElementDeclaration& declaration : record->recordType.elements)
      for (std::string_view name : declaration.elementNames) {
        if (step.named ? parser::nameKey(name) == parser::nameKey(step.element) : position == step.position)
          value = &declaration.elementSubtype;
        ++position;
      }
  }
  if (!value) return std::nullopt;
  BaseType type = types.markBase(value->typeMark, *aggregate.declaration);
  if (!type.definition) return std::nullopt;
  return type;
}

// The candidates of a selected callee (`pkg.f`, `obj.method`): the package's declarations of its
// name, else the methods of the object's protected type, made into `methods`.
std::vector<VisibleEntry> selectedCallees(const Database& index, const ResolvedRequest& resolved,
                                          const EnclosingCall& call, std::list<Symbol>& methods) {
  if (!call.selected || call.qualifiers.empty()) return {};
  const std::vector<std::string> qualifiers(call.qualifiers.begin(), call.qualifiers.end());
  std::vector<VisibleEntry> callees = resolved.selectedDeclarations(index, qualifiers, parser::nameKey(call.callee));
  if (!callees.empty()) return callees;
  if (auto found = protectedMethodsAt(index, resolved, qualifiers, std::string(call.callee)))
    for (auto& [key, method] : found->methods)
      callees.push_back(VisibleEntry{found->location, &methods.emplace_back(std::move(method)), found->package});
  return callees;
}

}  // namespace

std::optional<BaseType> wantedType(TypeOracle& types, const NameLookup& visible, const ExpectedAt& expected,
                                   const std::vector<VisibleEntry>* callees) {
  std::optional<BaseType> type =
      expected.call ? argumentType(types, visible, *expected.call, callees) : expectedType(types, expected);
  // Of a multi-dimensional array, each aggregate but the innermost takes one dimension: its
  // values are aggregates of the same type.
  std::size_t dimensions = 0;
  for (const AggregateStep& step : expected.within) {
    if (!type) break;
    const auto* array = type->definition ? std::get_if<syntax::Array>(type->definition) : nullptr;
    if (array && ++dimensions < array->arrayType.indexSubtypes.size()) continue;
    dimensions = 0;
    type = valueType(types, *type, step);
  }
  return type;
}


void orderByFit(const Database& index, const ResolvedRequest& resolved, const syntax::PortMap& call, bool procedure,
                std::vector<VisibleEntry>& candidates, const ExpectedAt* expected) {
  if (candidates.size() < 2) return;
  TypeOracle types(index, resolved.visibleSymbols, resolved.libraryKey);
  const std::optional<BaseType> wanted =
      expected ? wantedType(types, resolved.visibleSymbols, *expected) : std::nullopt;
  auto scored = scoredCandidates(types, call, procedure ? CallPlace::Statement : CallPlace::Expression,
                                 wanted ? &*wanted : nullptr, candidates);
  for (std::size_t i = 0; i < scored.size(); ++i) candidates[i] = std::move(scored[i].second);
}

std::string signatureKey(const Symbol& symbol) {
  std::string text =
      syntax::printer::render(renderDeclWords(symbol.symbolName, symbol.symbolKind), syntax::printer::widePage);
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

namespace {

// Whether `symbol` stands in one of the tables the words see that outlive a run of them: a
// package's of the index, or a part's or labels' kept with a parse.
bool inLastingTable(const VisibleSymbols& visible, const Symbol* symbol) {
  auto holds = [&](const auto* table) { return table && table->holds(symbol); };
  for (const PackageScope& scope : visible.packages)
    if (holds(scope.declaration) || holds(scope.body)) return true;
  if ((visible.part && visible.part->tableHolds(symbol)) || holds(visible.labels.get())) return true;
  return std::any_of(visible.regions.begin(), visible.regions.end(), [&](const RegionNames& region) {
    return holds(region.declared.get()) || holds(region.labels.get());
  });
}

}  // namespace

std::string seenSignatureKey(const ResolvedRequest* resolved, const Symbol& symbol) {
  // The operations a type declares without writing them are made once for a run of words, and
  // seen again by each word that names them.
  if (std::optional<std::string>* implicit = keptImplicitSignature(symbol)) {
    if (!*implicit) *implicit = signatureKey(symbol);
    return **implicit;
  }
  UnitSightsKept* kept = UnitSightsKept::onThisThread();
  if (!kept || !resolved || !inLastingTable(resolved->visibleSymbols, &symbol)) return signatureKey(symbol);
  auto& signatures = kept->signatures();
  auto found = signatures.find(&symbol);
  if (found == signatures.end()) found = signatures.emplace(&symbol, signatureKey(symbol)).first;
  return found->second;
}

namespace {

// How many parameters a function or a procedure names, one for each name.
std::size_t parameterNames(const SymbolKind& kind) {
  std::size_t names = 0;
  if (const auto* function = std::get_if<Function>(&kind))
    for (const syntax::FunctionParam& parameter : function->parameters) names += parameter.names.size();
  if (const auto* procedure = std::get_if<Procedure>(&kind))
    for (const syntax::ProcedurePort& port : procedure->parameters) names += port.names.size();
  return names;
}

// Whether two declarations are of one subprogram: its package's and its body's, of one signature.
// Subprograms of one signature in two packages are two.
bool sameSubprogram(const VisibleEntry& a, const std::string& aSignature, const VisibleEntry& b,
                    const std::string& bSignature) {
  if (aSignature != bSignature) return false;
  return a.package.unit.empty() || b.package.unit.empty() || a.package == b.package;
}

}  // namespace

bool maySignAlike(const Symbol& a, const Symbol& b) {
  const bool aFunction = std::holds_alternative<Function>(a.symbolKind);
  const bool bFunction = std::holds_alternative<Function>(b.symbolKind);
  const bool aSubprogram = aFunction || std::holds_alternative<Procedure>(a.symbolKind);
  const bool bSubprogram = bFunction || std::holds_alternative<Procedure>(b.symbolKind);
  if (!aSubprogram || !bSubprogram) return true;
  return aFunction == bFunction && parameterNames(a.symbolKind) == parameterNames(b.symbolKind);
}

bool overloadSet(const std::vector<VisibleEntry>& entries, const ResolvedRequest* resolved) {
  if (entries.size() < 2 ||
      !std::all_of(entries.begin(), entries.end(), [](const VisibleEntry& entry) { return overloadable(*entry.symbol); }))
    return false;
  std::optional<std::string> first;  // made once a candidate may sign alike
  return std::any_of(entries.begin() + 1, entries.end(), [&](const VisibleEntry& entry) {
    if (!maySignAlike(*entries.front().symbol, *entry.symbol)) return true;
    if (!first) first = seenSignatureKey(resolved, *entries.front().symbol);
    return !sameSubprogram(entries.front(), *first, entry, seenSignatureKey(resolved, *entry.symbol));
  });
}

OverloadUse resolveOverloads(const Database& index, const ResolvedRequest& resolved, const CursorSite& site,
                             std::vector<VisibleEntry>& entries, const ExpectedAt* expected) {
  if (!overloadSet(entries, &resolved)) return OverloadUse::None;
  const RequestLocation& request = *site.request;
  const std::size_t start = site.wordStart;
  // The subprogram whose declaration or body holds the cursor, on its own name at its head or
  // after its `end`. A name there that is none of the candidates' own (a protected type's method)
  // is no call: the candidates keep their order.
  if (site.tree.ownName.of == OwnNameOf::Subprogram) {
    if (resolved.enclosingSubprograms.empty()) return OverloadUse::Call;
    auto own = std::find_if(entries.begin(), entries.end(), [&](const VisibleEntry& entry) {
      return std::holds_alternative<ThisUnit>(entry.location) &&
             entry.symbol->symbolPosition == resolved.enclosingSubprograms.back();
    });
    if (own != entries.end()) {
      // It first, then its other declarations (a body's in its package), but no sibling overload.
      const std::string signature = seenSignatureKey(&resolved, *own->symbol);
      std::vector<VisibleEntry> kept{*own};
      for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        if (entry != own && maySignAlike(*own->symbol, *entry->symbol) &&
            seenSignatureKey(&resolved, *entry->symbol) == signature)
          kept.push_back(*entry);
      entries = std::move(kept);
      return OverloadUse::Own;
    }
    return OverloadUse::Call;
  }
  // The call as the parser reads it from the word on; a name without arguments calls with none.
  const std::string_view text = request.contents;
  const auto offset = static_cast<std::size_t>(site.line.data() - text.data()) + start;
  if (offset > UINT32_MAX) return OverloadUse::Call;
  syntax::Arena arena;
  const syntax::Signature* signature = nullptr;
  auto name = parser::readNameAt(text, static_cast<uint32_t>(offset), arena, &signature);
  if (!name) return OverloadUse::Call;
  TypeOracle types(index, resolved.visibleSymbols, resolved.libraryKey);
  if (signature && name->suffixes.empty()) {
    const VisibleEntry here{ThisUnit{}, nullptr, {}};
    std::stable_partition(entries.begin(), entries.end(),
                          [&](const VisibleEntry& entry) { return signatureFits(types, *signature, here, entry); });
    return OverloadUse::Call;
  }
  syntax::PortMap call;
  if (!name->suffixes.empty()) {
    if (name->suffixes[0].kind() != syntax::NameModifier::Kind::Index) return OverloadUse::Call;
    name->suffixes[0].visit([&](const auto& suffix) {
      if constexpr (std::is_same_v<std::decay_t<decltype(suffix)>, syntax::NameModifierIndex>) call = suffix.arguments;
    });
  }
  const CallPlace place = callPlace(request.contents, request.line, start);
  std::list<Symbol> methods;
  const std::vector<VisibleEntry> callees =
      expected && expected->call ? selectedCallees(index, resolved, *expected->call, methods) : std::vector<VisibleEntry>{};
  const std::optional<BaseType> wanted =
      expected ? wantedType(types, resolved.visibleSymbols, *expected, &callees) : std::nullopt;
  auto scored = scoredCandidates(types, call, place, wanted ? &*wanted : nullptr, entries);
  // Where the call fits one signature alone, it is the one called.
  std::optional<std::string> fitting;
  const VisibleEntry* fittingEntry = nullptr;
  bool one = true;
  for (const auto& [score, entry] : scored) {
    if (score.group != 0) break;
    if (fittingEntry && !maySignAlike(*fittingEntry->symbol, *entry.symbol)) {
      one = false;
      break;
    }
    std::string signature = seenSignatureKey(&resolved, *entry.symbol);
    if (fitting && !sameSubprogram(*fittingEntry, *fitting, entry, signature)) {
      one = false;
      break;
    }
    fitting = std::move(signature);
    fittingEntry = &entry;
  }
  if (fitting && one) {
    entries.clear();
    for (auto& [score, entry] : scored)
      if (score.group == 0) entries.push_back(std::move(entry));
    return OverloadUse::Fits;
  }
  for (std::size_t i = 0; i < scored.size(); ++i) entries[i] = std::move(scored[i].second);
  return OverloadUse::Call;
}

}  // namespace corvane::services

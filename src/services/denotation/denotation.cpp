#include "services/denotation/denotation.h"

#include <algorithm>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/name_key.h"
#include "parser/lexical/reserved_words.h"
#include "services/cursor/location_texts.h"
#include "services/denotation/overloads/aliased_names.h"
#include "services/denotation/types/argument_types.h"
#include "services/denotation/scopes/attribute_names.h"
#include "services/denotation/overloads/call_formals.h"
#include "services/denotation/types/element_after_call.h"
#include "services/denotation/overloads/generic_actuals.h"
#include "services/denotation/types/kept_implicit_operations.h"
#include "services/denotation/site/instantiation_at_cursor.h"
#include "services/denotation/tree/located_at_line.h"
#include "services/denotation/scopes/package_generics.h"
#include "services/denotation/types/protected_methods.h"
#include "services/denotation/types/record_members.h"
#include "services/denotation/scopes/scope_locations.h"
#include "services/denotation/scopes/context_uses.h"
#include "services/denotation/tree/text_lines.h"
#include "services/denotation/types/type_marks.h"
#include "services/editor/identifier_word.h"
#include "services/rendering/declaration_docs.h"
#include "syntax/printer/layout.h"
#include "text/utf8.h"

namespace corvane::services {

Loc symbolLoc(const Symbol& symbol) {
  Loc loc{std::string(symbol.symbolPosition.file), static_cast<int64_t>(symbol.symbolPosition.line),
          symbol.namePlace};
  if (std::holds_alternative<PhysicalUnit>(symbol.symbolKind) && symbol.namePlace.line > 0)
    loc.locLine = symbol.namePlace.line;
  return loc;
}

namespace {

bool notPackageBody(const ScopeRow& row) { return !row.packageBody; }
// Where the request resolves, only a design unit is visible without a use clause.
bool unitNotPackageBody(const ScopeRow& row) { return row.designUnit && !row.packageBody; }
bool designUnit(const ScopeRow& row) { return row.designUnit; }
// The name of the design unit that holds the cursor, as the unit itself sees it.
bool namesItsUnit(const VisibleEntry& entry) { return std::holds_alternative<UnitName>(entry.symbol->symbolKind); }
// The name of the architecture that holds the cursor: no scope table holds an architecture, so it
// answers itself, whatever entity of its name they hold.
bool namesItsArchitecture(const VisibleEntry& entry) {
  const auto* unit = std::get_if<UnitName>(&entry.symbol->symbolKind);
  return unit && unit->title == labels::architectureName;
}

// Whether the cursor stands on the name that `nameOf` gives of a unit of kind `Unit`.
template <class Unit, class NameOf>
bool onUnitHeaderName(const parser::ParseResult& parse, const CursorSite& site, NameOf nameOf) {
  if (!site.offset) return false;
  for (const syntax::Spanned<syntax::Top>& item : parse.designFile) {
    const auto* unit = std::get_if<Unit>(&item.value.designUnit.value);
    if (!unit) continue;
    const syntax::Spanned<std::string_view>& name = nameOf(*unit);
    if (name.start.offset <= *site.offset && *site.offset < name.end.offset) return true;
  }
  return false;
}

bool onPackageBodyName(const parser::ParseResult& parse, const CursorSite& site) {
  return onUnitHeaderName<syntax::PackageBodyTop>(
      parse, site, [](const syntax::PackageBodyTop& body) -> const auto& { return body.packageBody.packageBodyName; });
}

// The entity's name of an architecture's header names the entity of the library, whatever else a
// use clause makes visible under that name.
bool onArchitectureEntityName(const parser::ParseResult& parse, const CursorSite& site) {
  return onUnitHeaderName<syntax::ArchTop>(
      parse, site, [](const syntax::ArchTop& top) -> const auto& { return top.architecture.archEntityName; });
}

std::string elementText(std::string_view name, const RecordElement& element) {
  return syntax::printer::render(renderElementHover(name, *element.subtype, element.record->symbolName),
                                 syntax::printer::widePage);
}

class Denoter {
 public:
  Denoter(const QueryContext& ide, const Database& index, const RequestLocation& request, Denotation& out,
          Description description)
      : ide_(ide), index_(index), request_(request), out_(out), site_(*out.site),
        describe_(description == Description::Made) {}

  void run(const ParseResultPtr& parse, const ScopeTables* scopes) {
    const ResolvedRequest* resolved = resolvedOf(out_.resolution);
    if (resolved) describeOwnEntity(*resolved);
    if (!site_.extended && parser::isReservedWord(site_.key)) {
      out_.kind = DenotationKind::Keyword;
      return;
    }
    if (!site_.extended && !isIdentifierWord(site_.word)) return;
    out_.kind = DenotationKind::Name;
    if (site_.attribute) {
      out_.kind = DenotationKind::Attribute;
      out_.complete = true;
      if (resolved && !predefinedAttributeText(site_.word)) {
        for (const VisibleEntry& entry : attributeDeclarations(resolved->visibleSymbols, site_.key)) add(entry);
        chooseOwn(0);
      }
      return;
    }
    if (resolved) {
      names(*resolved);
      if (out_.complete) return;
    }
    if (scopes) projectDeclarations(*scopes, parse, resolved != nullptr);
  }

  // What `run` adds from `scopes` where it was given none.
  void elsewhere(const ParseResultPtr& parse, const ScopeTables& scopes) {
    if (out_.kind == DenotationKind::Name && !out_.complete)
      projectDeclarations(scopes, parse, resolvedOf(out_.resolution) != nullptr);
  }

 private:
  // On an entity's own name (`entity counter is`, `end entity counter`), outside any
  // instantiation: the entity with its interface describes it.
  void describeOwnEntity(const ResolvedRequest& resolved) {
    if (!describe_ || site_.instantiation || !site_.context.inner) return;
    const auto* unit = std::get_if<DesignUnitLocation>(site_.context.inner.get());
    const auto* entity = unit && unit->context.inner ? std::get_if<EntityLocation>(unit->context.inner.get()) : nullptr;
    if (!entity) return;
    const syntax::Entity& declared = *entity->context.node;
    if (parser::nameKey(declared.entityName.value) != site_.key) return;
    // The declarations are those the name finds, as anywhere else.
    out_.description = unitDeclarationText(fromEntity(declared, *resolved.parse, declared.entityName.start.line));
    out_.describesUnit = true;
  }

  void add(const VisibleEntry& entry) {
    out_.declarations.push_back(Denoted{symbolLoc(*entry.symbol), entry.symbol, entry.location, entry.package});
  }
  void add(Symbol symbol, DeclLocation location, UnitKey package) {
    const Symbol& kept = out_.made.emplace_back(std::move(symbol));
    out_.declarations.push_back(Denoted{symbolLoc(kept), &kept, std::move(location), std::move(package)});
  }
  void addElement(const ResolvedRequest& resolved, std::string_view name, const RecordElement& element, bool describe) {
    if (describe && describe_ && !out_.description) out_.description = elementText(name, element);
    const auto* source = recordSourceParse(index_, *resolved.parse, element);
    NamePlace place = source ? namePlaceOfView(*source, element.name) : NamePlace{};
    if (place.line <= 0) return;
    out_.declarations.push_back(Denoted{Loc{std::string(element.record->symbolPosition.file), place.line, place},
                                        nullptr, ThisUnit{}, element.package});
    out_.complete = true;
  }
  // The unit's own declaration among those from `from` on, when one is.
  void chooseOwn(std::size_t from) {
    for (std::size_t i = from; i < out_.declarations.size(); ++i) {
      if (std::holds_alternative<ThisUnit>(out_.declarations[i].location) && out_.declarations[i].symbol) {
        out_.chosen = i;
        return;
      }
    }
  }

  void names(const ResolvedRequest& resolved) {
    if (const syntax::PackageInstantiation* instance = site_.tree.instance) {
      if (auto generic = instantiatedPackageGenericAt(index_, resolved, *instance, site_.word)) {
        add(std::move(generic->symbol), generic->package, {});
        out_.complete = true;
        return;
      }
    }
    if (instantiation(resolved)) return;
    if (componentName(resolved)) return;
    if (protectedBodyName(resolved)) return;
    if (configuredArchitecture(resolved)) return;
    if (treeNames(resolved)) return;
    if (afterValue()) return;
    if (libraryPackage(resolved)) return;
    if (!site_.parts.qualifiers.empty() && (selected(resolved) || afterObject(resolved) || libraryUnit(resolved)))
      return;
    if (choiceElement(resolved)) return;
    visible(resolved);
  }

  // The unit or a formal of the instantiation that holds the cursor. True when the answer is complete.
  bool instantiation(const ResolvedRequest& resolved) {
    if (!site_.instantiation) return false;
    const InstantiationAt& at = *site_.instantiation;
    if (at.formal && parser::nameKey(at.formal->objectName) == site_.key) {
      out_.complete = true;
      auto unit = instantiatedUnit(ide_, index_, request_, resolved, at);
      auto symbol = unit ? formalSymbol(*unit, at.part, site_.word) : std::nullopt;
      if (!symbol) {
        out_.unknownFormal = true;
        return true;
      }
      if (describe_)
        out_.description = declarationText(site_.word, symbol->symbolKind) + " (" +
                           (unit->isComponent ? "Component: " : "Entity: ") + std::string(unit->name) + ")";
      out_.describesUnit = true;
      add(std::move(*symbol), ThisUnit{}, {});
      return true;
    }
    // An entity's architecture (`entity lib.e(rtl)`) is that entity's, whatever this file declares.
    if (at.part == InstantiationPart::ArchitectureName && parser::nameKey(at.named.architecture) == site_.key) {
      if (auto architecture =
              architectureNamed(ide_, index_, request_, resolved, at.named.library, at.named.name, at.named.architecture)) {
        out_.declarations.push_back(Denoted{std::move(*architecture), nullptr, ThisUnit{}, {}});
        out_.complete = true;
        return true;
      }
    }
    if (at.part == InstantiationPart::UnitName && parser::nameKey(at.named.name) == site_.key) {
      if (auto unit = instantiatedUnit(ide_, index_, request_, resolved, at)) {
        if (describe_) out_.description = unitDeclarationText(*unit);
        out_.describesUnit = true;
        // A component comes ahead of the entities of its name that the scope tables hold.
        if (unit->isComponent)
          out_.declarations.push_back(Denoted{Loc{std::string(unit->file), unit->line, unit->namePlace}, nullptr,
                                              ThisUnit{}, {}});
      }
    }
    return false;
  }

  // In a configuration, the architecture its block configuration names (`for rtl`) and the one a
  // component configuration's binding names (`use entity lib.e(rtl)`): that entity's architecture.
  bool configuredArchitecture(const ResolvedRequest& resolved) {
    if (!site_.offset || site_.word.empty()) return false;
    const parser::ParseResult& parse = *resolved.parse;
    const char* word = parse.text->data() + (*site_.offset - (site_.lineOffset - site_.wordStart));
    auto at = [&](std::string_view view) { return !view.empty() && view.data() == word; };
    auto answer = [&](std::string_view library, std::string_view entity, std::string_view architecture) {
      auto found = architectureNamed(ide_, index_, request_, resolved, library, entity, architecture);
      if (found) out_.declarations.push_back(Denoted{std::move(*found), nullptr, ThisUnit{}, {}});
      out_.complete = true;
      return true;
    };
    const auto* top = resolved.unit ? std::get_if<syntax::ConfigurationTop>(resolved.unit) : nullptr;
    if (!top) return false;
    const syntax::Configuration& configuration = top->configuration;
    const syntax::BlockConfiguration& block = configuration.configurationBlock;
    if (at(block.blockSpecification)) return answer({}, configuration.configurationEntity, block.blockSpecification);
    for (const syntax::ComponentConfiguration& component : block.componentConfigurations) {
      const syntax::ConfigurationTarget* binding = component.binding;
      if (binding && binding->targetArchitecture && at(*binding->targetArchitecture))
        return answer(binding->targetLibrary, binding->targetEntity, *binding->targetArchitecture);
    }
    // The configuration's own name answers at its head and after its `end` alone: elsewhere in it
    // (a nested binding's `use entity e(rtl)`) a namesake names something else.
    const bool ownName = at(configuration.configurationName) || at(configuration.configurationEndName.name);
    if (!ownName && parser::nameKey(configuration.configurationName) == site_.key) {
      out_.complete = true;
      return true;
    }
    return false;
  }

  // A component declaration's own name (`component x is`, `end component x`) is that component,
  // whatever entity the project has of its name.
  bool componentName(const ResolvedRequest& resolved) {
    if (!site_.parts.qualifiers.empty()) return false;
    std::optional<InstantiatedUnit> unit;
    const OwnNameAt& own = site_.tree.ownName;
    if (own.component && parser::nameKey(own.component->componentDeclName) == site_.key)
      unit = componentDeclaredAt(*resolved.parse, *own.component, own.start);
    // An attribute specification's entity of class component (`attribute a of c : component is`).
    else if (beforeComponentClass())
      unit = visibleComponent(index_, resolved, site_.declarativeParts, site_.key);
    if (!unit) return false;
    addComponent(*unit);
    return true;
  }

  void addComponent(const InstantiatedUnit& unit) {
    if (describe_) out_.description = unitDeclarationText(unit);
    out_.declarations.push_back(Denoted{Loc{std::string(unit.file), unit.line, unit.namePlace}, nullptr,
                                        ThisUnit{}, {}});
    out_.complete = true;
  }

  // Whether `: component` follows the word at the cursor on its line.
  bool beforeComponentClass() const {
    std::string_view after = site_.line.substr(std::min(site_.line.size(), site_.wordStart + site_.word.size()));
    auto skipBlanks = [&] {
      while (!after.empty() && (after.front() == ' ' || after.front() == '\t')) after.remove_prefix(1);
    };
    skipBlanks();
    if (after.empty() || after.front() != ':') return false;
    after.remove_prefix(1);
    skipBlanks();
    constexpr std::string_view kComponent = "component";
    if (after.size() < kComponent.size() || parser::nameKey(after.substr(0, kComponent.size())) != kComponent)
      return false;
    return after.size() == kComponent.size() ||
           !parser::isWordOrNonAsciiByte(static_cast<unsigned char>(after[kComponent.size()]));
  }

  // The name after `end protected body` is that body's, as after `end package body`: the body
  // first, then its type's declaration.
  bool protectedBodyName(const ResolvedRequest& resolved) {
    if (!site_.parts.qualifiers.empty() || site_.tree.ownName.of != OwnNameOf::ProtectedBody) return false;
    const auto& regions = resolved.visibleSymbols.regions;
    auto body = std::find_if(regions.rbegin(), regions.rend(),
                             [&](const RegionNames& region) { return region.protectedBodyOf == site_.key; });
    if (body == regions.rend()) return false;
    for (const VisibleEntry& entry : resolved.visibleSymbols.find(site_.key)) {
      if (!std::holds_alternative<ProtectedTypeS>(entry.symbol->symbolKind)) continue;
      const Loc place{std::string(body->protectedBodyStart.file), body->protectedBodyStart.line, body->protectedBodyName};
      out_.declarations.push_back(Denoted{place, entry.symbol, entry.location, entry.package});
      add(entry);
      out_.complete = true;
      return true;
    }
    return false;
  }

  // What only the tree tells: a named formal of a call, an element after an index or a call, an
  // element of a record constraint.
  bool treeNames(const ResolvedRequest& resolved) {
    if (site_.tree.formal && parser::nameKey(site_.tree.formal->formal) == site_.key) {
      for (CallFormal& formal : callFormals(index_, resolved, *site_.tree.formal))
        add(std::move(formal.parameter), formal.location, formal.package);
      out_.complete = true;
      return true;
    }
    if (site_.tree.element && parser::nameKey(site_.tree.element->element) == site_.key) {
      if (auto element = elementAfterCall(index_, resolved, *site_.tree.element))
        addElement(resolved, element->name, *element, true);
    }
    if (const auto& constrained = site_.tree.constrained; constrained && parser::nameKey(constrained->element) == site_.key) {
      if (auto element = constrainedElementAt(index_, resolved, *constrained->subtype, constrained->within,
                                              constrained->element))
        addElement(resolved, element->name, *element, true);
    }
    return out_.complete;
  }

  // A package selected from a library (`work.pkg` of `work.pkg.width`): described as a use clause's
  // package is; definition finds it among the project's units.
  bool libraryPackage(const ResolvedRequest& resolved) {
    const auto& qualifiers = site_.parts.qualifiers;
    if (qualifiers.size() != 1 || !resolved.libraryKey) return false;
    std::string library = parser::nameKey(qualifiers.front());
    if (library == "work") library = *resolved.libraryKey;
    else if (!resolved.visibleSymbols.libraries.contains(library)) return false;
    if (index_.packageTable.rowsWithKey(UnitKey{library, site_.key}).empty()) return false;
    if (describe_) out_.description = std::string(labels::package) + site_.word;
    out_.unitName = true;
    return true;
  }

  // After a dot: the element of the record the prefix reaches, the declarations of the package it
  // names, or the methods of the protected object it names.
  bool selected(const ResolvedRequest& resolved) {
    const auto& qualifiers = site_.parts.qualifiers;
    if (auto element = selectedElementAt(index_, resolved, qualifiers, site_.word)) {
      addElement(resolved, element->name, *element, true);
      if (out_.complete) return true;
    }
    std::vector<VisibleEntry> entries = resolved.selectedDeclarations(index_, qualifiers, site_.key);
    if (!entries.empty()) {
      overloaded(resolved, entries);
      out_.complete = true;
      return true;
    }
    // A package's component, which no symbol stands for (`use lib.pkg.comp;`).
    if (qualifiers.size() == 2 && resolved.visibleSymbols.libraries.contains(parser::nameKey(qualifiers[1]))) {
      const std::string* own = resolved.libraryKey ? &*resolved.libraryKey : nullptr;
      if (auto unit = packageComponent(index_, namedUnitKey(qualifiers[1], qualifiers[0], own), site_.key)) {
        addComponent(*unit);
        return true;
      }
    }
    if (auto methods = protectedMethodsAt(index_, resolved, qualifiers, site_.word)) {
      for (auto& [methodKey, method] : methods->methods)
        entries.push_back(VisibleEntry{methods->location, &out_.made.emplace_back(std::move(method)), {}});
      overloaded(resolved, entries);
      out_.complete = true;
      return true;
    }
    return false;
  }

  // After the dot of an indexed name, a call or `.all`, the name is an element of the value's type,
  // which `treeNames` did not find: no declaration that the name has elsewhere is it.
  bool afterValue() {
    const auto& qualifiers = site_.parts.qualifiers;
    const bool afterParenthesis =
        !qualifiers.empty() && std::any_of(qualifiers.begin(), qualifiers.end(), [](const std::string& q) {
          return q.empty() || parser::nameKey(q) == "all";
        });
    if (!site_.tree.element && !afterParenthesis) return false;
    out_.complete = true;
    return true;
  }

  // After an object's dot the name is an element or a method of the object's type, which `selected`
  // did not find (its type may be in a library the project lacks): no declaration that the name has
  // elsewhere is it. After a library's, a package's or a label's, the name is looked up as written.
  bool afterObject(const ResolvedRequest& resolved) {
    const std::vector<VisibleEntry> root = resolved.visibleSymbols.find(parser::nameKey(site_.parts.qualifiers.back()));
    if (root.empty() || !objectSubtype(root.front().symbol->symbolKind)) return false;
    out_.complete = true;
    return true;
  }

  // After a library's dot (`use work.pkg.all`, `entity work.e`) the name is one of the library's
  // units, which the project's declarations answer, whatever the unit's own names hold.
  bool libraryUnit(const ResolvedRequest& resolved) const {
    const auto& qualifiers = site_.parts.qualifiers;
    if (qualifiers.size() != 1) return false;
    const std::string library = parser::nameKey(qualifiers.front());
    return resolved.visibleSymbols.libraries.contains(library) && resolved.visibleSymbols.find(library).empty();
  }

  // The declarations of a name, an overload set ordered (or narrowed) by how the call fits them.
  void overloaded(const ResolvedRequest& resolved, std::vector<VisibleEntry>& entries) {
    const std::size_t from = out_.declarations.size();
    out_.overloads =
        resolveOverloads(index_, resolved, site_, entries, site_.tree.expected ? &*site_.tree.expected : nullptr);
    if (site_.tree.actualOf && out_.overloads != OverloadUse::None)
      orderByGenericProfile(index_, resolved, *site_.tree.actualOf, site_.tree.actualFormal, entries);
    if (site_.tree.unitGenericMap && site_.instantiation && out_.overloads != OverloadUse::None)
      if (auto unit = instantiatedUnit(ide_, index_, request_, resolved, *site_.instantiation))
        if (auto formal = formalSymbol(*unit, InstantiationPart::GenericMap, site_.tree.actualFormal))
          orderByFormalProfile(formal->symbolKind, site_.tree.unitGenericMap, entries);
    for (const VisibleEntry& entry : entries) add(entry);
    if (out_.overloads == OverloadUse::Own || out_.overloads == OverloadUse::Fits) out_.chosen = from;
    if (out_.overloads == OverloadUse::None) chooseOwn(from);
    if (out_.chosen >= from && out_.chosen < out_.declarations.size()) throughAlias(resolved);
  }

  // A non-object alias names what it denotes: that comes first, the alias after it. On the alias's
  // own name, in its declaration, the alias alone.
  void throughAlias(const ResolvedRequest& resolved) {
    const Denoted chosen = out_.declarations[out_.chosen];
    if (!chosen.symbol || !std::holds_alternative<AliasS>(chosen.symbol->symbolKind) || ownName(resolved, chosen)) return;
    const ImplicitLookup implicit = [&](const std::string& key) {
      std::vector<VisibleEntry> entries;
      addImplicitOperations(resolved, key, entries);
      return entries;
    };
    const std::vector<VisibleEntry> targets =
        aliasedDeclarations(index_, resolved, VisibleEntry{chosen.location, chosen.symbol, chosen.package}, implicit);
    if (targets.empty()) return;
    std::vector<Denoted> denoted;
    for (const VisibleEntry& target : targets)
      denoted.push_back(Denoted{symbolLoc(*target.symbol), target.symbol, target.location, target.package});
    const auto at = out_.declarations.begin() + static_cast<std::ptrdiff_t>(out_.chosen);
    out_.declarations.insert(at, denoted.begin(), denoted.end());
    out_.alias = out_.chosen + denoted.size();
  }

  // Whether the cursor is on the declaration's own name.
  bool ownName(const ResolvedRequest& resolved, const Denoted& declaration) const {
    const NamePlace& name = declaration.loc.name;
    return declaration.loc.locFName == resolved.parse->fileName && name.line == request_.line + 1 &&
           name.character == text::utf16Length(site_.line.substr(0, site_.wordStart));
  }

  // A choice of a record aggregate whose type the context tells: that record's element.
  bool choiceElement(const ResolvedRequest& resolved) {
    const auto& expected = site_.tree.expected;
    if (!expected || !expected->choice) return false;
    TypeOracle types(index_, resolved.visibleSymbols, resolved.libraryKey);
    std::optional<BaseType> wanted = wantedType(types, resolved.visibleSymbols, *expected);
    const auto* record = wanted && wanted->definition ? std::get_if<syntax::Record>(wanted->definition) : nullptr;
    if (!record || !wanted->declaration) return false;
    for (const syntax::ElementDeclaration& declaration : record->recordType.elements)
      for (std::string_view name : declaration.elementNames) {
        if (parser::nameKey(name) != site_.key) continue;
        addElement(resolved, name,
                   RecordElement{name, &declaration.elementSubtype, wanted->declaration->symbol,
                                 wanted->declaration->package},
                   true);
        return out_.complete;
      }
    return false;
  }

  void visible(const ResolvedRequest& resolved) {
    std::vector<VisibleEntry> entries;
    if (!onArchitectureEntityName(*resolved.parse, site_)) entries = resolved.visibleSymbols.find(site_.key);
    // An architecture that an instantiation names is the instantiated entity's, not this file's.
    if (site_.instantiation && (site_.instantiation->part == InstantiationPart::Other ||
                                site_.instantiation->part == InstantiationPart::ArchitectureName))
      std::erase_if(entries, namesItsUnit);
    out_.unitName = !entries.empty() && std::all_of(entries.begin(), entries.end(), namesItsUnit) &&
                    std::none_of(entries.begin(), entries.end(), namesItsArchitecture);
    implicitOperationsOf(resolved, entries);
    if (!entries.empty()) {
      overloaded(resolved, entries);
      return;
    }
    if (out_.declarations.empty()) {
      if (auto element = aggregateChoiceElementAt(index_, resolved, site_.line, site_.lineOffset, site_.word)) {
        addElement(resolved, site_.word, *element, true);
        return;
      }
    }
    // A library's name, where a library clause makes it visible (`context ieee.ieee_std_context`).
    if (site_.parts.qualifiers.empty() && resolved.visibleSymbols.libraries.contains(site_.key)) out_.library = true;
  }

  // The operations that the visible types declare without writing them join the subprograms of
  // their name, after those written; any other declaration of the name hides them.
  void implicitOperationsOf(const ResolvedRequest& resolved, std::vector<VisibleEntry>& entries) {
    if (!namesImplicitOperation(site_.key)) return;
    auto subprogram = [](const VisibleEntry& entry) {
      const SymbolKind& kind = entry.symbol->symbolKind;
      return std::holds_alternative<Function>(kind) || std::holds_alternative<Procedure>(kind) ||
             std::holds_alternative<AliasS>(kind);
    };
    if (!std::all_of(entries.begin(), entries.end(), subprogram)) return;
    addImplicitOperations(resolved, site_.key, entries);
  }

  // Appends the operations named `key` that the visible types declare without writing them, kept
  // with the answer, to `entries`.
  void addImplicitOperations(const ResolvedRequest& resolved, const std::string& key,
                             std::vector<VisibleEntry>& entries) {
    ImplicitOperations implicit = keptImplicitOperations(index_, resolved, key);
    if (implicit.symbols.empty()) return;
    out_.kept.push_back(implicit.text);
    for (std::size_t i = 0; i < implicit.symbols.size(); ++i) {
      VisibleEntry entry = implicit.types[i];
      entry.symbol = &out_.made.emplace_back(std::move(implicit.symbols[i]));
      entries.push_back(std::move(entry));
    }
  }

  // The unit whose own name the cursor is on, in its header or after its `end`: its kind and the
  // line of its header's name.
  struct OwnUnit {
    bool packageBody = false;
    uint32_t line = 0;
  };
  std::optional<OwnUnit> ownUnitName(const parser::ParseResult& parse) const {
    const auto line = static_cast<uint32_t>(request_.line + 1);
    const OwnNameAt& written = site_.tree.ownName;
    const syntax::DesignUnit* ended = written.of == OwnNameOf::DesignUnit && written.atEnd ? written.unit : nullptr;
    std::optional<OwnUnit> atEnd;
    for (const syntax::Spanned<syntax::Top>& item : parse.designFile) {
      if (line < item.start.line || line > item.end.line) continue;
      const syntax::Spanned<std::string_view>* name = nullptr;
      bool body = false;
      const auto& unit = item.value.designUnit.value;
      if (const auto* entity = std::get_if<syntax::EntityTop>(&unit)) name = &entity->entity.entityName;
      else if (const auto* package = std::get_if<syntax::PackageTop>(&unit)) name = &package->package.packageName;
      else if (const auto* top = std::get_if<syntax::PackageBodyTop>(&unit)) {
        name = &top->packageBody.packageBodyName;
        body = true;
      } else if (const auto* architecture = std::get_if<syntax::ArchTop>(&unit)) name = &architecture->architecture.archName;
      if (!name || parser::nameKey(name->value) != site_.key) continue;
      if (name->start.line == line) return OwnUnit{body, name->start.line};
      if (&item.value.designUnit.value == ended) atEnd = OwnUnit{body, name->start.line};
    }
    return atEnd;
  }

  void projectDeclarations(const ScopeTables& scopes, const ParseResultPtr& parse, bool resolved) {
    // A package name stands for the package's declaration; its body answers only on its own name.
    const std::optional<OwnUnit> own = parse && parse->succeeded() ? ownUnitName(*parse) : std::nullopt;
    const bool onBody = parse && parse->succeeded() && (onPackageBodyName(*parse, site_) || (own && own->packageBody));
    bool bodies = false;
    ScopeRowFilter keep = resolved ? (onBody ? &designUnit : &unitNotPackageBody) : (onBody ? nullptr : &notPackageBody);
    out_.elsewhere = openTextLocations(scopes, site_.key, parse, &ScopeFileRows::declarations, keep,
                                       &bodies);
    // A body whose package the project does not hold is better than nothing.
    if (out_.elsewhere.empty() && bodies)
      out_.elsewhere = openTextLocations(scopes, site_.key, parse, &ScopeFileRows::declarations,
                                         resolved ? &designUnit : nullptr);
    // Of a unit that several files declare, the copy of the requested file first.
    if (resolved) {
      std::stable_partition(out_.elsewhere.begin(), out_.elsewhere.end(), [&](const Loc& loc) {
        return loc.locFName == parse->fileName || loc.locFName == request_.file;
      });
    }
    // A unit's own name is that unit, whatever other files declare under its name.
    if (own) {
      std::stable_partition(out_.elsewhere.begin(), out_.elsewhere.end(), [&](const Loc& loc) {
        return (loc.locFName == parse->fileName || loc.locFName == request_.file) &&
               static_cast<uint32_t>(loc.locLine) == own->line;
      });
    }
  }

  const QueryContext& ide_;
  const Database& index_;
  const RequestLocation& request_;
  Denotation& out_;
  const CursorSite& site_;
  const bool describe_;
};

// The resolution at the site `out` holds (none where the request's line lies outside its text).
void resolveAtSite(const QueryContext& ide, const Database& index, const RequestLocation& request,
                   const ParseResultPtr& parse, Denotation& out) {
  // The site points into the tree, which a failed resolution does not keep.
  if (parse) out.kept.push_back(parse);
  const CursorDescent descent = out.site ? CursorDescent{out.site->offset, out.site->item, &out.site->context}
                                        : CursorDescent{};
  out.resolution = resolveParsedRequest(ide, index, request, parse, descent);
}

void denote(const QueryContext& ide, const Database& index, const RequestLocation& request,
            const ParseResultPtr& parse, const ScopeTables* scopes, Description description, Denotation& out) {
  if (!out.site) return;
  out.word = out.site->word;
  if (out.site->key.empty()) return;
  Denoter(ide, index, request, out, description).run(parse, scopes);
}

}  // namespace

void addProjectDeclarations(const QueryContext& ide, const Database& index, const RequestLocation& request,
                            const ParseResultPtr& parse, const ScopeTables& scopes, Denotation& out) {
  if (out.site && !out.site->key.empty())
    Denoter(ide, index, request, out, Description::Skipped).elsewhere(parse, scopes);
}

Denotation denotationSiteAt(const QueryContext& ide, const Database& index, const RequestLocation& request,
                            const ParseResultPtr& parse) {
  Denotation out;
  out.site = cursorSiteAt(request, parse.get());
  resolveAtSite(ide, index, request, parse, out);
  return out;
}

Denotation denotationAt(const QueryContext& ide, const Database& index, const RequestLocation& request,
                        const ParseResultPtr& parse, const ScopeTables* scopes, Description description) {
  Denotation out = denotationSiteAt(ide, index, request, parse);
  denote(ide, index, request, parse, scopes, description, out);
  return out;
}

Denotation denotationAt(const QueryContext& ide, const Database& index, CursorSite site, ParseResultPtr parse,
                        const ScopeTables* scopes, Description description) {
  const RequestLocation& request = *site.request;
  Denotation out;
  out.site = std::move(site);
  resolveAtSite(ide, index, request, parse, out);
  denote(ide, index, request, parse, scopes, description, out);
  return out;
}

}  // namespace corvane::services

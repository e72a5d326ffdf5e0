/*
 * Works out which VHDL unit an instantiation names, which part of the statement the cursor is in,
 * and where that unit or one of its architectures is declared. The same record, an
 * InstantiationAt, is built in two ways: by following the tree's chain of locations down from the
 * design unit, or by reading the raw text backwards from the cursor to an open map.
 * instantiatedUnit then resolves the record to a component or an entity, whose generics and ports
 * supply the formals and the declaration text. Lookups in the file's own library try the request's
 * parse before the index. The declarative parts gathered on the way down are kept outermost first,
 * and the search for a component relies on that order.
 */
#include "services/denotation/site/instantiation_at_cursor.h"

#include <algorithm>
#include <cctype>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/lexeme_bounds.h"
#include "parser/lexical/name_key.h"
#include "services/editor/interface_symbols.h"
#include "services/denotation/scopes/context_uses.h"
#include "services/denotation/tree/text_lines.h"
#include "services/rendering/declaration_docs.h"
#include "syntax/printer/layout.h"

namespace corvane::services {
namespace {

using namespace syntax;

// Down the cursor's chain of locations to the instantiation it stands in, noting the declarative
// parts passed on the way.
class InstantiationWalk {
 public:
  // Stays empty when the chain ends outside an instantiation, or in a configuration instantiation
  // but outside its maps. The walk ends once it is set, since no instantiation branch descends
  // further.
  std::optional<InstantiationAt> found;
  // The innermost list of statements or declarations passed on the way.
  NameWalkFrom innermost;

  // The list is noted before descending, so a nested block or generate overwrites it with its own
  // list and the deepest one reached remains.
  void statements(const StatementsContext& context) {
    innermost = context.node;
    if (context.inner) statement(*context.inner);
  }

 private:
  // Filled step by step during the descent, then moved whole into `found`. After that move its
  // regions must not be read; parts() chooses the right copy.
  InstantiationAt at_;

  // The part is set even when the cursor is on no particular association; `formal` is then left as
  // it was.
  void map(InstantiationPart part, const MapContext& context) {
    at_.part = part;
    if (context.inner) at_.formal = *context.inner;
  }

  // The body's declarations are recorded before the test for an inner location, so they count as a
  // region even when the cursor is in neither the declarations nor the statements.
  void generateBody(const GenerateBodyContext& context) {
    at_.regions.push_back(&context.node->bodyDecls.value);
    if (!context.inner) return;
    if (const auto* decls = std::get_if<GenerateDeclsLocation>(context.inner.get())) innermost = decls->declarations;
    if (const auto* body = std::get_if<GenerateBodyLocation>(context.inner.get())) statements(body->context);
  }

  // Calls itself through statements() for each enclosing block or generate, so the regions pile up
  // in the order architecture, outer block, inner generate. Statements of other kinds match no
  // branch and leave `found` empty.
  void statement(const ArchBodyPartLocation& location) {
    if (const auto* inst = std::get_if<ArchBodyInstantiationLocation>(&location)) {
      const InstComponent& unit = inst->context.node->instComponent.value;
      at_.named.name = unit.componentName;
      // The prefix is a pair of library and package, as in lib.pkg.comp. Without one, the
      // component is later looked up by visibility.
      if (unit.componentPrefix) {
        at_.named.prefixLibrary = unit.componentPrefix->first;
        at_.named.prefixPackage = unit.componentPrefix->second;
      }
      if (const InstPartLocation* part = inst->context.inner.get()) {
        if (std::holds_alternative<InstComponentLocation>(*part)) at_.part = InstantiationPart::UnitName;
        if (const auto* generics = std::get_if<InstGenericMapLocation>(part))
          map(InstantiationPart::GenericMap, generics->context);
        if (const auto* ports = std::get_if<InstPortMapLocation>(part)) map(InstantiationPart::PortMap, ports->context);
      }
      found = std::move(at_);
    } else if (const auto* inst = std::get_if<ArchBodyEntityInstantiationLocation>(&location)) {
      const EntityInstantiation& statement = *inst->context.node;
      at_.named.entity = true;
      // An omitted library becomes an empty name here, which instantiatedUnit later reads as
      // "work".
      at_.named.library = statement.entityInstLibrary.value.valueOr({});
      at_.named.name = statement.entityInstEntity.value;
      at_.named.architecture = statement.entityInstArchitecture.value.valueOr({});
      if (const EntityInstPartLocation* part = inst->context.inner.get()) {
        if (std::holds_alternative<EntityInstEntityLocation>(*part)) at_.part = InstantiationPart::UnitName;
        if (std::holds_alternative<EntityInstArchLocation>(*part)) at_.part = InstantiationPart::ArchitectureName;
        if (const auto* generics = std::get_if<EntityInstGenericMapLocation>(part))
          map(InstantiationPart::GenericMap, generics->context);
        if (const auto* ports = std::get_if<EntityInstPortMapLocation>(part))
          map(InstantiationPart::PortMap, ports->context);
      }
      found = std::move(at_);
    } else if (const auto* inst = std::get_if<ArchBodyConfigurationInstantiationLocation>(&location)) {
      // Only its maps are an instantiation's part: elsewhere the statement answers as plain names do.
      const ConfigurationInstPartLocation* part = inst->context.inner.get();
      // Returning before the move leaves the regions in `at_`, where parts() still finds them.
      if (!part) return;
      const ConfigurationInstantiation& statement = *inst->context.node;
      at_.named.configuration = true;
      at_.named.library = statement.configurationInstLibrary.value.valueOr({});
      at_.named.name = statement.configurationInstName.value;
      if (const auto* generics = std::get_if<ConfigurationInstGenericMapLocation>(part))
        map(InstantiationPart::GenericMap, generics->context);
      if (const auto* ports = std::get_if<ConfigurationInstPortMapLocation>(part))
        map(InstantiationPart::PortMap, ports->context);
      found = std::move(at_);
    } else if (const auto* block = std::get_if<ArchBodyBlockLocation>(&location)) {
      // Pushed after the enclosing regions and before the block's own statements are entered,
      // which keeps the list ordered from the outside in.
      at_.regions.push_back(&block->context.node->statement.blockDecls.value);
      if (!block->context.inner) return;
      if (const auto* head = std::get_if<BlockHeadLocation>(block->context.inner.get())) innermost = head->declarations;
      if (const auto* body = std::get_if<BlockBodyLocation>(block->context.inner.get())) statements(body->context);
    } else if (const auto* generate = std::get_if<ArchBodyIfGenerateLocation>(&location)) {
      if (!generate->context.inner) return;
      if (const auto* body = std::get_if<IfGenerateBodyLocation>(generate->context.inner.get()))
        generateBody(body->context);
    } else if (const auto* generate = std::get_if<ArchBodyForGenerateLocation>(&location)) {
      if (!generate->context.inner) return;
      if (const auto* body = std::get_if<ForGenerateBodyLocation>(generate->context.inner.get()))
        generateBody(body->context);
    }
  }

 public:
  // The regions move along with `at_` when an instantiation is found, so they are read from
  // `found` in that case and from `at_` otherwise. Callers thus get the declarative parts around
  // the cursor even outside an instantiation.
  const DeclarativeParts& parts() const { return found ? found->regions : at_.regions; }

  // Entry point of the walk, to be called once on a fresh object: the regions are appended to and
  // never cleared. The architecture's own declarations become the first, outermost region.
  void architecture(const ArchLocation& location) {
    at_.regions.push_back(&location.context.node->archDecls.value);
    if (!location.context.inner) return;
    if (const auto* head = std::get_if<ArchHeadLocation>(location.context.inner.get())) innermost = head->declarations;
    if (const auto* body = std::get_if<ArchBodyLocation>(location.context.inner.get())) statements(body->context);
  }
};

// Both pointers are borrowed from a parse, which must outlive this record.
struct ComponentFound {
  const ComponentDecl* component;
  const parser::ParseResult* parse;  // that declares it
  SourcePos start;                   // of its item
};

// The component of that key declared among the located items of a declarative part, and where its
// item starts.
template <class Items>
const ComponentDecl* componentIn(const Items& declarations, const std::string& key, SourcePos& start) {
  // The first declaration with the key wins. `start` is written only on a match, so callers must
  // not use it after a null result.
  for (const auto& item : declarations) {
    const auto* declaration = std::get_if<ComponentDecl>(&item.value);
    if (declaration && parser::nameKey(declaration->componentDeclName) == key) {
      start = item.start;
      return declaration;
    }
  }
  return nullptr;
}

// Looks in the package's declarations as the index holds them, not in the request's own parse.
// When several rows share the key, the first one is used.
std::optional<ComponentFound> componentOfPackage(const Database& index, const UnitKey& package, const std::string& key) {
  auto rows = index.packageTable.rowsWithKey(package);
  if (rows.empty()) return std::nullopt;
  const PackageEntry& entry = rows.front()->rowValue;
  SourcePos start;
  const ComponentDecl* component = componentIn(entry.importer.packageUnit.value->packageDecls, key, start);
  if (component == nullptr) return std::nullopt;
  return ComponentFound{component, entry.parsed.get(), start};
}

// The line is that of the component's item, while the name's place is searched for in the text
// from the item's start, as the name stands after the keyword.
InstantiatedUnit fromComponent(const ComponentFound& found) {
  const std::string_view name = found.component->componentDeclName;
  return InstantiatedUnit{true, name, found.parse->fileName, *found.parse->text, found.start.line,
                          namePlaceOf(*found.parse->text, found.start, name),
                          found.component->componentGenerics, found.component->componentPorts};
}

// The entity under `key`: the editor's text's when the key's library is the file's own, else the index's.
std::optional<InstantiatedUnit> entityNamed(const Database& index, const ResolvedRequest& resolved,
                                            const UnitKey& key, const std::string& ownLibrary) {
  // The request's parse comes first because the index may hold an earlier state of the same file.
  // An entity missing from it may still be declared in another file of the library, so the search
  // goes on in the index.
  if (key.library == ownLibrary) {
    for (const Spanned<Top>& item : resolved.parse->designFile) {
      const Spanned<DesignUnit>& unit = item.value.designUnit;
      const auto* top = std::get_if<EntityTop>(&unit.value);
      if (top && parser::nameKey(top->entity.entityName.value) == key.unit)
        return fromEntity(top->entity, *resolved.parse, unit.start.line);
    }
  }
  auto rows = index.entityTable.rowsWithKey(key);
  if (rows.empty()) return std::nullopt;
  const EntityEntry& entry = rows.front()->rowValue;
  return fromEntity(*entry.importer.value, *entry.parsed, entry.importer.start.line);
}

// The entity that the configuration under `key` configures, of the configuration's library: the
// editor's text is searched first when the key's library is the file's own, then the index.
std::optional<InstantiatedUnit> configuredEntity(const Database& index, const ResolvedRequest& resolved,
                                                 const UnitKey& key, const std::string& ownLibrary) {
  const Configuration* configuration = nullptr;
  if (key.library == ownLibrary) {
    for (const Spanned<Top>& item : resolved.parse->designFile) {
      const auto* top = std::get_if<ConfigurationTop>(&item.value.designUnit.value);
      if (top && parser::nameKey(top->configuration.configurationName) == key.unit) {
        configuration = &top->configuration;
        break;
      }
    }
  }
  // Reached when the library is another one or the request's parse does not declare the
  // configuration.
  if (!configuration) {
    auto rows = index.configurationTable.rowsWithKey(key);
    if (rows.empty()) return std::nullopt;
    configuration = rows.front()->rowValue.importer.value;
  }
  // The entity is looked up under the configuration's library, not the one of the instantiating
  // file, and again in the request's parse first when the two libraries are the same.
  return entityNamed(index, resolved, UnitKey{key.library, parser::nameKey(configuration->configurationEntity)},
                     ownLibrary);
}

}  // namespace

// The outputs are filled in stages. `innermost` is set as soon as a design unit is reached, so it
// is usable for packages and entities too, while `parts` is written only once an architecture is
// reached. On an earlier return they keep what the caller put in them.
std::optional<InstantiationAt> instantiationIn(const FileContext& context, NameWalkFrom* innermost,
                                               DeclarativeParts* parts) {
  if (!context.inner) return std::nullopt;
  const auto* unit = std::get_if<DesignUnitLocation>(context.inner.get());
  if (!unit) return std::nullopt;
  if (innermost) *innermost = unit->context.node;
  if (!unit->context.inner) return std::nullopt;
  const auto* architecture = std::get_if<ArchLocation>(unit->context.inner.get());
  if (!architecture) return std::nullopt;
  InstantiationWalk walk;
  walk.architecture(*architecture);
  // An architecture whose chain reaches no list leaves the walk's value at monostate, and the
  // design unit set above then stays as the starting node.
  if (innermost && !std::holds_alternative<std::monostate>(walk.innermost)) *innermost = walk.innermost;
  if (parts) *parts = walk.parts();
  return std::move(walk.found);
}

namespace {

bool wordByte(char c) { return parser::isWordOrNonAsciiByte(static_cast<unsigned char>(c)); }

// A map longer than this is not looked into.
constexpr std::size_t kReach = 64 * 1024;
// Comments longer than this between an association's start and the "(" or "," before it hide
// that it is one: every completion request asks, so only a short stretch of the text is read.
constexpr std::size_t kAssociationReach = 4 * 1024;

// Where a backward read of the text before `offset` stops: the start of the line that holds
// `offset - reach` (in a line longer than that, `offset - reach` itself), or the text's start.
std::size_t lineStartWithin(std::string_view text, std::size_t offset, std::size_t reach) {
  // The search for a line end runs backwards from `offset - reach`, so the result can lie somewhat
  // further back than `reach`. With offset 70000 and reach 65536 it starts at 4464; a line end at
  // 4400 gives 4401.
  if (offset <= reach) return 0;
  const std::size_t lineEnd = text.rfind('\n', offset - reach);
  return lineEnd == std::string_view::npos ? offset - reach : lineEnd + 1;
}

// The text from `from` to `to` with the insides of comments, strings and character literals made
// blanks (line ends kept), each byte at its offset: a scan of it sees only the code's own
// parentheses, semicolons and words. `from` starts a line, so that no comment begins before it.
std::string codeOnly(std::string_view text, std::size_t from, std::size_t to) {
  // Cut at `to` but not at `from`, so that offsets in the view are offsets in the text, while the
  // copy in `code` starts at `from` and is indexed with `i - from`.
  const std::string_view view = text.substr(0, to);
  std::string code(view.substr(from));
  const auto blank = [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i)
      if (!parser::endsLineComment(static_cast<unsigned char>(code[i - from]))) code[i - from] = ' ';
  };
  std::size_t i = from;
  while (i < to) {
    // An extended identifier is a name here, and its text is kept.
    const parser::HidingSpan hidden = parser::hidingElementAt(view, i);
    if (hidden.kind == parser::HidingElement::None || hidden.kind == parser::HidingElement::ExtendedIdentifier) {
      ++i;
      continue;
    }
    // A string or comment still open at `to` is blanked up to there and no further, since `code`
    // holds nothing beyond it.
    const std::size_t end = std::min(hidden.end, to);
    blank(i, end);
    i = end;
  }
  return code;
}

// Reading a text backwards, token by token, over blanks and line ends: `code` is the text's code
// from the offset `base` on (see codeOnly); the words read are views of the text itself.
class BackwardReader {
 public:
  // `base` and `at` are offsets in the text, not in `code`, and `at` must lie between `base` and
  // the end of the code. Both texts are only viewed and must outlive the reader.
  BackwardReader(std::string_view text, std::string_view code, std::size_t base, std::size_t at)
      : text_(text), code_(code), base_(base), at_(at) {}

  void skipBlanks() {
    while (at_ > base_ && std::isspace(static_cast<unsigned char>(before()))) --at_;
  }
  // Gives an empty view when no word ends here. The blanks before the cursor are consumed even
  // then, as they are in symbol().
  std::string_view word() {
    skipBlanks();
    std::size_t end = at_;
    while (at_ > base_ && wordByte(before())) --at_;
    return text_.substr(at_, end - at_);
  }
  // Moves past the character only when it matches, so several characters can be tried in turn at
  // the same place.
  bool symbol(char c) {
    skipBlanks();
    if (at_ == base_ || before() != c) return false;
    --at_;
    return true;
  }
  // Back to the "(" that no ")" after it closes; false when there is none within reach.
  bool openParenthesis() {
    // Counts the groups already closed on the way back. In "map (a => f(x), " the ")" raises the
    // depth to 1, the "(" of f lowers it to 0, and the "(" after "map" is met at depth 0 and is
    // the answer. A semicolon gives up, because an association list holds none.
    int depth = 0;
    while (at_ > base_) {
      const char c = before();
      --at_;
      if (c == ';') return false;
      if (c == ')') ++depth;
      if (c == '(' && depth-- == 0) return true;
    }
    return false;
  }
  // Back over a "(" ... ")" group that ends here.
  bool group() {
    // The closing parenthesis is consumed first, so openParenthesis() starts at depth 0 and stops
    // at its partner. On failure the position may already have moved, so a caller that wants to go
    // on must keep a copy of the reader.
    if (!symbol(')')) return false;
    return openParenthesis();
  }
  // Leaves the position untouched when the word differs, which lets callers try alternatives.
  // Words are compared by name key, so `expected` must be written as one.
  bool keyword(std::string_view expected) {
    const std::size_t before = at_;
    if (parser::nameKey(word()) == expected) return true;
    at_ = before;
    return false;
  }

 private:
  // Requires `at_` to be greater than `base_`; the loops and symbol() test that before calling it.
  char before() const { return code_[at_ - 1 - base_]; }

  std::string_view text_;
  std::string_view code_;
  std::size_t base_;
  std::size_t at_;
};

}  // namespace

// Needs no parse, so it can answer while a statement is still being typed. For "u1 : entity
// lib.fifo port map (a => x, " it goes back to the open parenthesis, then reads "map", "port",
// "fifo", ".", "lib", "entity", ":" and "u1". The formal and the regions are not filled in.
std::optional<InstantiationAt> openMapBefore(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  // From the start of the line within reach: the reader goes no further back.
  const std::size_t base = lineStartWithin(text, offset, kReach);
  const std::string code = codeOnly(text, base, offset);
  BackwardReader back(text, code, base, offset);
  // Any other open parenthesis, such as that of a function call inside an association, is not
  // preceded by "map" and ends the attempt.
  if (!back.openParenthesis() || !back.keyword("map")) return std::nullopt;
  InstantiationAt at;
  if (back.keyword("port")) {
    at.part = InstantiationPart::PortMap;
    // A port map may follow a generic map, which has to be skipped to reach the unit's name. The
    // copy is restored when there is none, since the failed attempt can have consumed part of the
    // text.
    const BackwardReader beforePorts = back;
    if (!(back.group() && back.keyword("map") && back.keyword("generic"))) back = beforePorts;
  } else if (back.keyword("generic")) {
    at.part = InstantiationPart::GenericMap;
  } else {
    return std::nullopt;
  }
  // [entity | component] a[.b[.c]] followed by nothing but the maps; a label and ":" before it.
  std::vector<std::string_view> names{back.word()};
  // Names are collected from right to left: lib.pkg.comp gives comp, pkg, lib. The first element
  // is therefore the unit's own name.
  if (names.back().empty()) return std::nullopt;
  while (names.size() < 3 && back.symbol('.')) {
    names.push_back(back.word());
    if (names.back().empty()) return std::nullopt;
  }
  at.named.name = names.front();
  at.named.entity = back.keyword("entity");
  at.named.configuration = !at.named.entity && back.keyword("configuration");
  // The keyword is optional before a component's name, so the result is not looked at; the call
  // just steps over the word if it is there.
  if (!at.named.entity && !at.named.configuration) back.keyword("component");
  // The label and its colon are required, which rejects text that merely resembles a map.
  if (!back.symbol(':') || back.word().empty()) return std::nullopt;
  if (at.named.entity || at.named.configuration) {
    // After "entity" or "configuration" the name has at most a library before it, so a third part
    // makes it something else.
    if (names.size() == 3) return std::nullopt;
    if (names.size() == 2) at.named.library = names[1];
  } else if (names.size() == 3) {
    at.named.prefixPackage = names[1];
    at.named.prefixLibrary = names[2];
  } else if (names.size() == 2) {
    // A component's prefix is accepted only as library and package together, so pkg.comp is not
    // taken.
    return std::nullopt;
  }
  return at;
}

// Tells whether the word being typed at `offset` comes straight after a "(" or ",", as a formal's
// name would. It does not check that the parenthesis belongs to a map; openMapBefore does that.
bool atAssociationStart(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  // Most often the code before the word stands on the cursor's line, with no comment or literal
  // before it there: then the raw text tells, without the blanked copy.
  std::size_t at = offset;
  while (at > 0 && wordByte(text[at - 1])) --at;
  while (at > 0 && (text[at - 1] == ' ' || text[at - 1] == '\t')) --at;
  // When only blanks precede the word on its line, `from` equals `at` and the fast path is
  // skipped, as the character sought is then on an earlier line.
  const std::size_t lineStart = text.find_last_of("\r\n", at == 0 ? 0 : at - 1);
  const std::size_t from = at == 0 || lineStart == std::string_view::npos ? 0 : lineStart + 1;
  // These characters can belong to a comment, a string, a character literal or an extended
  // identifier. If one occurs, a "(" or "," found in the raw text might not be code, and the
  // blanked copy decides.
  if (at > from && text.substr(from, at - from).find_first_of("-/\"'\\") == std::string_view::npos)
    return text[at - 1] == '(' || text[at - 1] == ',';
  const std::size_t base = lineStartWithin(text, offset, kAssociationReach);
  const std::string code = codeOnly(text, base, offset);
  BackwardReader back(text, code, base, offset);
  // The word under the cursor is read only to step over it, and it may be empty.
  back.word();
  return back.symbol('(') || back.symbol(',');
}

// `line` is passed separately because callers give the start of the whole design unit, while the
// name's place is searched for from the name's own position.
InstantiatedUnit fromEntity(const Entity& entity, const parser::ParseResult& parse, int64_t line) {
  const syntax::Spanned<std::string_view>& name = entity.entityName;
  return InstantiatedUnit{false, name.value, parse.fileName, *parse.text, line,
                          namePlaceOf(*parse.text, name.start, name.value), entity.entityGenerics.value,
                          entity.entityPorts.value};
}

// Generics come before ports, each on its own line indented by two spaces under a heading such as
// "ENTITY fifo".
std::string unitDeclarationText(const InstantiatedUnit& unit) {
  std::string text = unit.isComponent ? "COMPONENT " : "ENTITY ";
  text += unit.name;
  for (const SymbolList& symbols : {unit.genericSymbols(), unit.portSymbols()}) {
    for (const auto& [key, symbol] : symbols) text += "\n  " + declarationText(symbol.symbolName, symbol.symbolKind);
  }
  return text;
}

std::string declarationText(std::string_view name, const SymbolKind& kind) {
  return syntax::printer::render(renderHoverDecl(name, kind), syntax::printer::widePage);
}

// Both lists are built anew at each call, so a caller that needs one repeatedly should keep the
// result.
SymbolList InstantiatedUnit::genericSymbols() const { return services::genericSymbols(file, text, generics); }
SymbolList InstantiatedUnit::portSymbols() const { return services::portSymbols(file, text, ports); }

// A name is resolved by how it is written: a configuration leads to its entity, an entity is
// looked up directly, and a full package prefix leads to that package's component. A bare name
// goes through the visible components first.
std::optional<InstantiatedUnit> instantiatedUnit(const QueryContext& ide, const Database& index,
                                                 const RequestLocation& request, const ResolvedRequest& resolved,
                                                 const InstantiationAt& at) {
  std::optional<std::string> ownKey = fileLibraryKey(ide, request.file);
  // A file with no known library is treated as part of "work", so its own parse is still searched
  // for unprefixed names.
  const std::string ownLibrary = ownKey ? *ownKey : "work";
  const InstantiatedName& named = at.named;
  const std::string key = parser::nameKey(named.name);
  if (named.configuration) {
    return configuredEntity(index, resolved,
                            namedUnitKey(named.library.empty() ? "work" : named.library, named.name,
                                         ownKey ? &*ownKey : nullptr),
                            ownLibrary);
  }
  if (named.entity) {
    return entityNamed(index, resolved,
                       namedUnitKey(named.library.empty() ? "work" : named.library, named.name,
                                    ownKey ? &*ownKey : nullptr),
                       ownLibrary);
  }
  if (!named.prefixPackage.empty()) {
    // lib.pkg.name: the component of that package.
    UnitKey package = namedUnitKey(named.prefixLibrary, named.prefixPackage, ownKey ? &*ownKey : nullptr);
    // An explicit package prefix is final: if the package lacks the component, no entity of that
    // name is offered instead.
    if (auto found = componentOfPackage(index, package, key)) return fromComponent(*found);
    return std::nullopt;
  }
  // An entity of the same name in the file's own library answers when no component is visible, so
  // the formals can be offered before the component is declared.
  if (auto component = visibleComponent(index, resolved, at.regions, key)) return component;
  return entityNamed(index, resolved, UnitKey{ownLibrary, key}, ownLibrary);
}

std::optional<InstantiatedUnit> visibleComponent(const Database& index, const ResolvedRequest& resolved,
                                                 const DeclarativeParts& parts, const std::string& key) {
  // Read from the back, innermost region first, so that a block's declaration hides one of the
  // same name in the architecture. Packages are consulted only after all the regions.
  for (auto region = parts.rbegin(); region != parts.rend(); ++region) {
    SourcePos start;
    if (const ComponentDecl* component = componentIn(**region, key, start))
      return fromComponent(ComponentFound{component, resolved.parse.get(), start});
  }
  for (const PackageScope& scope : resolved.visibleSymbols.packages) {
    // Scopes that cannot open the name are passed over before the index is asked. Among the rest,
    // the order of the list decides which package wins.
    if (!scope.mayOpen(key)) continue;
    if (auto found = componentOfPackage(index, scope.package, key)) return fromComponent(*found);
  }
  return std::nullopt;
}

std::optional<InstantiatedUnit> packageComponent(const Database& index, const UnitKey& package, const std::string& key) {
  if (auto found = componentOfPackage(index, package, key)) return fromComponent(*found);
  return std::nullopt;
}

std::optional<Loc> architectureNamed(const QueryContext& ide, const Database& index, const RequestLocation& request,
                                     const ResolvedRequest& resolved, std::string_view library,
                                     std::string_view entity, std::string_view architecture) {
  if (entity.empty() || architecture.empty()) return std::nullopt;
  std::optional<std::string> ownKey = fileLibraryKey(ide, request.file);
  const UnitKey entityKey = namedUnitKey(library.empty() ? "work" : library, entity, ownKey ? &*ownKey : nullptr);
  const std::string key = parser::nameKey(architecture);
  // The entity's name is compared along with the architecture's, as several entities can each have
  // an architecture called rtl.
  auto in = [&](const parser::ParseResult& parse) -> std::optional<Loc> {
    for (const Spanned<Top>& item : parse.designFile) {
      const Spanned<DesignUnit>& unit = item.value.designUnit;
      const auto* top = std::get_if<ArchTop>(&unit.value);
      if (top && parser::nameKey(top->architecture.archName.value) == key &&
          parser::nameKey(top->architecture.archEntityName.value) == entityKey.unit)
        return Loc{parse.fileName, unit.start.line, namePlaceOfView(parse, top->architecture.archName.value)};
    }
    return std::nullopt;
  };
  // The same default of "work" is used as when the key was made, so a file without a known library
  // still finds architectures in its own text.
  if (entityKey.library == (ownKey ? *ownKey : "work")) {
    if (auto found = in(*resolved.parse)) return found;
  }
  for (const auto* row : index.architectureTable.rowsWithKey(entityKey)) {
    if (row->rowValue.architectureName != key) continue;
    for (const auto* kept : index.entityTable.rowsOfFile(row->rowFile))
      if (auto found = in(*kept->rowValue.parsed)) return found;
  }
  return std::nullopt;
}

// The component must belong to `parse`, since its name is searched for in that parse's text from
// `start`.
InstantiatedUnit componentDeclaredAt(const parser::ParseResult& parse, const ComponentDecl& component,
                                     const SourcePos& start) {
  return fromComponent(ComponentFound{&component, &parse, start});
}

// Parts other than the two maps have no formals and give none. The chosen list is a temporary that
// lives until the loop ends, so the matching symbol can be moved out of it.
std::optional<Symbol> formalSymbol(const InstantiatedUnit& unit, InstantiationPart map, std::string_view name) {
  if (map != InstantiationPart::GenericMap && map != InstantiationPart::PortMap) return std::nullopt;
  const std::string key = parser::nameKey(name);
  for (auto& [symbolKey, symbol] : map == InstantiationPart::GenericMap ? unit.genericSymbols() : unit.portSymbols())
    if (symbolKey == key) return std::move(symbol);
  return std::nullopt;
}

}  // namespace corvane::services

/*
 * Finds in one parsed text what other files may depend on: the names it may declare, its units,
 * and a hash of what those units see. textExportsOf hands the raw text piece by piece, in order,
 * to DeclaredWords, a small state machine whose state carries over from one piece to the next. Its
 * clause hash then seeds the hash that addUnits carries on through the parsed units and those cut
 * short. The lists of units are sorted and freed of duplicates last.
 */
#include "services/model/text_exports.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <variant>

#include "parser/lexical/name_key.h"
#include "parser/lexical/reserved_words.h"
#include "services/cursor/text_pieces.h"
#include "services/cursor/word_places.h"
#include "syntax/declarations.h"
#include "syntax/design_units.h"

namespace corvane::services {
namespace {

// The reserved words whose next word, where no dot follows it, is the name they declare.
constexpr std::array<std::string_view, 20> kDeclaring{
    "entity", "architecture", "package",   "body", "configuration", "context",   "component",
    "type",   "subtype",      "alias",     "function", "procedure", "attribute", "group",
    "file",   "signal",       "variable",  "constant", "units",     "for"};

bool declares(std::string_view reserved) {
  return std::find(kDeclaring.begin(), kDeclaring.end(), reserved) != kDeclaring.end();
}

// The product follows the xor, so the order of the parts counts and not just which parts there
// are. It wraps modulo 2^64.
uint64_t mixed(uint64_t hash, uint64_t part) { return (hash ^ part) * 1099511628211ull; }

// Reads a text's words and marks in order. A name is declared where it stands in a list of names
// before a colon (objects, interface items, record elements, labels), after a reserved word that
// declares one, between the parentheses of an enumeration type, or inside a physical type's units.
class DeclaredWords {
 public:
  std::vector<uint32_t> declared;
  uint64_t clauses = 0;

  void word(std::string_view text) {
    const bool reserved = parser::isReservedIn(parser::ReservedSet::Identifiers, text);
    if (reserved) return reservedWord(parser::nameKey(text));
    const uint32_t hash = WordPlaces::hashOfWord(text);
    // Another word follows the held one, so no dot does and the held name counts as declared. This
    // must come before held_ is set anew below.
    settle(false);
    if (inUnits_ || enumerationDepth_ > 0) declared.push_back(hash);
    if (namesNext_) held_ = hash;
    namesNext_ = false;
    // Only `type`, a name, `is` and `(` in direct succession, comments aside, open an enumeration:
    // in `type t is array (` the word array sets the state back to None.
    typeName_ = typeName_ == TypeName::AfterType ? TypeName::Named : TypeName::None;
    // In `signal a, b : bit` the comma keeps a, so b joins it and the colon declares both; without
    // a comma a word starts a new list.
    if (!afterComma_) list_.clear();
    list_.push_back(hash);
    afterComma_ = false;
    listWord_ = true;
    if (inClause_) clauses = mixed(clauses, hash);
  }

  // A mark of the code: `next` is the character after it.
  void mark(char c, char next) {
    settle(c == '.');
    namesNext_ = false;
    if (inClause_) clauses = mixed(clauses, static_cast<unsigned char>(c));
    if (c == ';') inClause_ = false;
    // Reads the list before the lines below clear it. The colon of `:=` declares nothing, hence
    // the look at the next character.
    if (c == ':' && next != '=') declared.insert(declared.end(), list_.begin(), list_.end());
    const bool comma = c == ',' && listWord_;
    if (!comma) list_.clear();
    afterComma_ = comma;
    listWord_ = false;
    if (c == '(') {
      if (enumerationDepth_ > 0)
        ++enumerationDepth_;
      else if (typeName_ == TypeName::Is)
        enumerationDepth_ = 1;
    } else if (c == ')' && enumerationDepth_ > 0) {
      --enumerationDepth_;
    }
    typeName_ = TypeName::None;
  }

  // Anything else: a literal, an extended identifier, a character literal.
  void other() {
    // Leaves the enumeration depth alone: in `('0', idle)` the literal adds no name, yet idle is
    // still read as one.
    settle(false);
    namesNext_ = false;
    list_.clear();
    afterComma_ = listWord_ = false;
    typeName_ = TypeName::None;
  }

  void finish() {
    settle(false);
    std::sort(declared.begin(), declared.end());
    declared.erase(std::unique(declared.begin(), declared.end()), declared.end());
  }

 private:
  enum class TypeName { None, AfterType, Named, Is };

  void reservedWord(const std::string& key) {
    settle(false);
    // Two declaring words in a row both set this: in `package body p` the second sets it again,
    // and p is the name held.
    namesNext_ = declares(key);
    if (key == "units") inUnits_ = true;
    if (key == "end") inUnits_ = false;
    if (key == "library" || key == "use" || key == "context") inClause_ = true;
    if (inClause_) clauses = mixed(clauses, WordPlaces::hashOfKey(key));
    if (key == "type")
      typeName_ = TypeName::AfterType;
    else
      typeName_ = key == "is" && typeName_ == TypeName::Named ? TypeName::Is : TypeName::None;
    list_.clear();
    afterComma_ = listWord_ = false;
  }

  // The word after a declaring reserved word names what it declares unless a dot follows it (a
  // library's name in `entity work.e`).
  void settle(bool dot) {
    if (held_ && !dot) declared.push_back(*held_);
    held_.reset();
  }

  std::vector<uint32_t> list_;
  bool afterComma_ = false;
  bool listWord_ = false;
  bool namesNext_ = false;
  std::optional<uint32_t> held_;
  bool inUnits_ = false;
  bool inClause_ = false;
  int enumerationDepth_ = 0;
  TypeName typeName_ = TypeName::None;
};

std::string keyOf(std::string_view name) { return parser::nameKey(name); }

// The units of `units` into `exports`, and their headers into `sight`.
void addUnits(const syntax::DesignFile& units, TextExports& exports, uint64_t& sight) {
  for (const auto& item : units) {
    // The number of items is enough here, since the words of the clauses are already in the hash
    // that came in.
    sight = mixed(sight, item.value.contextClause.value.size());
    const syntax::DesignUnit& unit = item.value.designUnit.value;
    // The index in the variant stands for the unit's kind, so a unit that turns into another kind
    // changes what is hashed.
    sight = mixed(sight, unit.index());
    // The kind comes before the key, so an entity and a package of the same name give two distinct
    // entries.
    auto primary = [&](char kind, std::string_view name) {
      exports.primaries.push_back(std::string(1, kind) + keyOf(name));
    };
    auto extended = [&](std::string_view name) { exports.extended.push_back(keyOf(name)); };
    auto header = [&](std::string_view name) { sight = mixed(sight, WordPlaces::hashOfWord(name)); };
    if (const auto* entity = std::get_if<syntax::EntityTop>(&unit)) {
      primary('e', entity->entity.entityName.value);
      extended(entity->entity.entityName.value);
      header(entity->entity.entityName.value);
    } else if (const auto* architecture = std::get_if<syntax::ArchTop>(&unit)) {
      // Its configurations see what it sees; they name its entity.
      extended(architecture->architecture.archEntityName.value);
      header(architecture->architecture.archName.value);
      header(architecture->architecture.archEntityName.value);
    } else if (const auto* package = std::get_if<syntax::PackageTop>(&unit)) {
      primary('p', package->package.packageName.value);
      extended(package->package.packageName.value);
      header(package->package.packageName.value);
    } else if (const auto* body = std::get_if<syntax::PackageBodyTop>(&unit)) {
      header(body->packageBody.packageBodyName.value);
    } else if (const auto* configuration = std::get_if<syntax::ConfigurationTop>(&unit)) {
      primary('c', configuration->configuration.configurationName);
      header(configuration->configuration.configurationName);
      header(configuration->configuration.configurationEntity);
    } else if (const auto* instance = std::get_if<syntax::PackageInstantiationTop>(&unit)) {
      primary('i', instance->packageInstantiation.instanceName);
    } else if (const auto* context = std::get_if<syntax::ContextTop>(&unit)) {
      primary('x', context->context.contextName.value);
    }
  }
}

template <class T>
void sortedOnce(std::vector<T>& values) {
  // std::unique drops only equal neighbours, so the sort comes first: an entity and two
  // architectures of it add the same key three times, and one stays.
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace

TextExports textExportsOf(const parser::ParseResult& parse) {
  TextExports exports;
  if (!parse.text) return exports;
  const std::string_view code = *parse.text;
  DeclaredWords words;
  // Comments reach no method, so one between two words leaves the state as it was. A mark is a
  // single byte, and one that ends the text gets a zero byte as its next character.
  forEachTextPiece(code, 0, [&](TextPiece piece, std::size_t begin, std::size_t end, bool) {
    if (piece == TextPiece::Word)
      words.word(code.substr(begin, end - begin));
    else if (piece == TextPiece::OtherCode && end == begin + 1)
      words.mark(code[begin], end < code.size() ? code[end] : '\0');
    else if (piece != TextPiece::Comment)
      words.other();
    return true;
  });
  // Must come before the names are taken: it adds a name still held at the end of the text, then
  // sorts.
  words.finish();
  exports.declared = std::move(words.declared);
  uint64_t sight = words.clauses;
  addUnits(parse.designFile, exports, sight);
  addUnits(parse.unitsCutShort, exports, sight);
  exports.sight = sight;
  exports.sightUnsure = !parse.recovered.empty() || parse.unreported.count > 0 || !parse.unitsCutShort.empty() ||
                        !parse.succeeded();
  sortedOnce(exports.primaries);
  sortedOnce(exports.extended);
  return exports;
}

}  // namespace corvane::services

/*
 * Writes the operations that visible types declare implicitly as the text of a small VHDL package,
 * parses that text, and turns the result into symbols placed at their types. A walk over the
 * request's tables hands each type once to a builder, which appends declarations of the wanted
 * name and returns how many it added. The type's entry is stored that many times, so parsed symbol
 * i belongs to stored entry i; text and entries must therefore grow in the same order. The answer
 * carries the parse with it, because the symbols' names are views into its text.
 */
#include "services/denotation/types/implicit_operations.h"

#include <algorithm>
#include <array>
#include <set>

#include "parser/design_file.h"
#include "parser/lexical/name_key.h"
#include "services/denotation/types/argument_types.h"
#include "services/symbols/item_symbols.h"
#include "syntax/printer/expression_printer.h"
#include "syntax/printer/layout.h"

namespace corvane::services {
namespace {

using syntax::TypeDefinition;

// A name missing here is turned away before any type is read, so an operation added to `add` and
// `mayDeclare` must be listed here too.
constexpr std::array<std::string_view, 10> kOperations = {"deallocate", "file_open", "file_close", "read", "write",
                                                          "flush",      "endfile",   "to_string",  "minimum", "maximum"};

std::string printed(const syntax::Name& name) {
  return syntax::printer::render(syntax::printer::printName(name), syntax::printer::widePage);
}

// What a scalar type's values are, as far as its declaration tells.
enum class Scalar { None, Discrete, Floating, Physical };

// Units are checked first, so a physical type is told apart whatever its bounds are. Otherwise the
// left bound decides: for `range -1.0 to 1.0` the loop peels off the minus and finds the real
// literal 1.0, giving Floating, while `range 0 to 255` gives Discrete. A null definition gives
// None, which `add` relies on for element types that were not found.
Scalar scalarOf(const TypeDefinition* definition) {
  if (!definition) return Scalar::None;
  if (std::holds_alternative<syntax::Enum>(*definition)) return Scalar::Discrete;
  const auto* range = std::get_if<syntax::RangePrimType>(definition);
  if (!range) return Scalar::None;
  if (range->rangeDefinition.units) return Scalar::Physical;
  // A floating type's bounds are real literals, under their signs.
  const syntax::Expression* bound = range->rangeDefinition.range.left;
  for (int depth = 0; bound && depth < 4; ++depth) {
    const auto* sign = std::get_if<syntax::UnOp>(bound);
    if (!sign) break;
    bound = sign->operand;
  }
  const auto* literal = bound ? std::get_if<syntax::Literal>(bound) : nullptr;
  const auto* number = literal ? std::get_if<syntax::NumLiteral>(literal) : nullptr;
  return number && std::holds_alternative<syntax::FloatLit>(number->number) ? Scalar::Floating : Scalar::Discrete;
}

// One character literal is enough: `('0', '1')` and `(idle, 'x')` give true, `(low, high)` gives
// false.
bool holdsCharacters(const TypeDefinition* definition) {
  const auto* enumeration = definition ? std::get_if<syntax::Enum>(definition) : nullptr;
  if (!enumeration) return false;
  for (const syntax::EnumerationLiteral& literal : enumeration->literals)
    if (std::holds_alternative<char32_t>(literal)) return true;
  return false;
}

// The declarations named `key` that the type `name` of the definition declares, as VHDL text.
class Declarations {
 public:
  // `key` is kept by reference, so the caller's string must outlive this object.
  Declarations(const std::string& key, TypeOracle& types) : key_(key), types_(types) {}

  // How many declarations the type adds.
  std::size_t add(const std::string& name, const VisibleEntry& type, const TypeDefinition& definition) {
    // Most names are no operation of most types: such a type is passed over before its element's
    // type is looked up.
    if (!mayDeclare(definition)) return 0;
    // The branches below offer the operations of the type's kind, and `procedure` and `function`
    // drop those not named `key_`, so the difference in the count is what this type really added.
    const std::size_t before = count_;
    if (std::holds_alternative<syntax::Access>(definition)) {
      procedure("deallocate", "P : inout " + name);
    } else if (const auto* file = std::get_if<syntax::File>(&definition)) {
      const std::string fileParameter = "file F : " + name;
      const std::string opened = "External_Name : in string; Open_Kind : in file_open_kind := read_mode";
      procedure("file_open", fileParameter + "; " + opened);
      procedure("file_open", "Status : out file_open_status; " + fileParameter + "; " + opened);
      procedure("file_close", fileParameter);
      const syntax::Name& mark = file->fileType.subtype.typeMark;
      const std::string element = printed(mark);
      // With `read` as the key, a file of integers adds one declaration and a file of an unbounded
      // array type adds two.
      procedure("read", fileParameter + "; VALUE : out " + element);
      // A value of an unbounded array type is read whatever its length, which the read tells.
      if (unboundedArray(mark, type)) procedure("read", fileParameter + "; VALUE : out " + element + "; LENGTH : out natural");
      procedure("write", fileParameter + "; VALUE : in " + element);
      procedure("flush", fileParameter);
      function("endfile", fileParameter, "boolean");
    } else if (const Scalar scalar = scalarOf(&definition); scalar != Scalar::None) {
      function("to_string", "VALUE : " + name, "string");
      if (scalar == Scalar::Floating) {
        function("to_string", "VALUE : " + name + "; DIGITS : natural", "string");
        function("to_string", "VALUE : " + name + "; FORMAT : string", "string");
      } else if (scalar == Scalar::Physical) {
        function("to_string", "VALUE : " + name + "; UNIT : " + name, "string");
      }
      ordering(name, name);
    } else if (const auto* array = std::get_if<syntax::Array>(&definition);
               array && array->arrayType.indexSubtypes.size() == 1) {
      const syntax::Name& mark = array->arrayType.elementSubtype.typeMark;
      // The element's type is looked up from the array type's own declaration, not from where the
      // request stands. A mark without a key, or a type that is not found, leaves `element` null
      // and nothing is declared.
      auto elementKey = typeMarkKey(mark);
      const TypeDefinition* element = elementKey ? types_.base(*elementKey, type).definition : nullptr;
      const Scalar scalar = scalarOf(element);
      if (holdsCharacters(element)) function("to_string", "VALUE : " + name, "string");
      // For `minimum`, an array type `bv` of bits gets two forms, `(L, R : bv) return bv` and `(L
      // : bv) return bit`; an array of reals gets the second alone.
      if (scalar == Scalar::Discrete) ordering(name, name);
      if (scalar != Scalar::None) {
        const std::string elementName = printed(mark);
        function("minimum", "L : " + name, elementName);
        function("maximum", "L : " + name, elementName);
      }
    }
    return count_ - before;
  }

  // The package around the declarations makes them a complete design unit for the file parser. The
  // types they name are not declared in it, which is enough because the text is only parsed.
  std::string text() const { return "package implicit is\n" + text_ + "end package;\n"; }

 private:
  // Whether a type of the definition's kind declares operations named as the key.
  bool mayDeclare(const TypeDefinition& definition) const {
    if (std::holds_alternative<syntax::Access>(definition)) return key_ == "deallocate";
    if (std::holds_alternative<syntax::File>(definition))
      return key_ == "file_open" || key_ == "file_close" || key_ == "read" || key_ == "write" || key_ == "flush" ||
             key_ == "endfile";
    // Records reach this line too and may pass; `add` then has no branch for them and adds
    // nothing.
    return key_ == "to_string" || key_ == "minimum" || key_ == "maximum";
  }

  // Whether the type mark, written in the declaration `where`, names an array type with an
  // unbounded index (`range <>`); a subtype of one is left out.
  bool unboundedArray(const syntax::Name& mark, const VisibleEntry& where) {
    auto key = typeMarkKey(mark);
    if (!key) return false;
    const BaseType base = types_.base(*key, where);
    // `base` follows subtypes to their type, so a key that changed on the way means that the mark
    // named a subtype.
    const auto* array = base.key == *key && base.definition ? std::get_if<syntax::Array>(base.definition) : nullptr;
    if (!array) return false;
    for (const syntax::Scalar& index : array->arrayType.indexSubtypes) {
      const auto* subtype = std::get_if<syntax::ScalarSubtype>(&index);
      if (subtype && !subtype->range) return true;
    }
    return false;
  }

  void ordering(const std::string& operand, const std::string& result) {
    function("minimum", "L, R : " + operand, result);
    function("maximum", "L, R : " + operand, result);
  }
  void procedure(std::string_view name, const std::string& parameters) {
    if (name != key_) return;
    text_ += "procedure " + std::string(name) + " (" + parameters + ");\n";
    ++count_;
  }
  void function(std::string_view name, const std::string& parameters, const std::string& result) {
    if (name != key_) return;
    text_ += "function " + std::string(name) + " (" + parameters + ") return " + result + ";\n";
    ++count_;
  }

  const std::string& key_;
  TypeOracle& types_;
  std::string text_;
  std::size_t count_ = 0;
};

bool isType(const Symbol& symbol) { return std::holds_alternative<TypeS>(symbol.symbolKind); }

// Every type declaration visible at the request, once, in the order of the tiers.
template <class Visit>
void forEachVisibleType(const VisibleSymbols& visible, Visit visit) {
  // A type reached through more than one table is visited once; otherwise its operations would be
  // declared twice.
  std::set<const Symbol*> seen;
  auto each = [&](const VisibleEntry& entry) {
    if (std::holds_alternative<TypeS>(entry.symbol->symbolKind) && seen.insert(entry.symbol).second) visit(entry);
  };
  auto own = [&](const auto* table) {
    if (!table) return;
    for (const auto& [key, symbols] : *table)
      for (const Symbol& symbol : symbols) each(VisibleEntry{ThisUnit{}, &symbol, {}});
  };
  for (auto region = visible.regions.rbegin(); region != visible.regions.rend(); ++region) {
    own(&region->own);
    own(region->declared.get());
  }
  own(visible.part ? &visible.part->table() : nullptr);
  own(&visible.local);
  std::vector<VisibleEntry> entries;
  for (const PackageScope& scope : visible.packages) {
    scope.forEach({}, [&](std::string_view, std::span<const Symbol> symbols) {
      // Groups without a type are passed over before entries are made for them; `each` still
      // filters the others, as a group may mix kinds.
      if (std::none_of(symbols.begin(), symbols.end(), isType)) return;
      entries.clear();
      scope.appendEntries(symbols, entries);
      for (const VisibleEntry& entry : entries) each(entry);
    });
  }
}

}  // namespace

// The comparison is exact, so `key` must already be in the lower-case form of the list.
bool namesImplicitOperation(std::string_view key) {
  for (std::string_view operation : kOperations)
    if (key == operation) return true;
  return false;
}

// An early return leaves `symbols` and `types` empty, though `text` may already be set; on success
// the two vectors have the same length.
ImplicitOperations implicitOperations(const Database& index, const ResolvedRequest& resolved, const std::string& key) {
  ImplicitOperations found;
  if (!namesImplicitOperation(key)) return found;
  TypeOracle types(index, resolved.visibleSymbols, resolved.libraryKey);
  Declarations declarations(key, types);
  std::vector<VisibleEntry> owners;  // one per declaration
  forEachVisibleType(resolved.visibleSymbols, [&](const VisibleEntry& type) {
    // `std::get` cannot throw here, since the walk passes on only `TypeS` entries. For `file_open`
    // a file type adds 2, so its entry goes into `owners` twice.
    const std::size_t added = declarations.add(std::string(type.symbol->symbolName), type, *std::get<TypeS>(type.symbol->symbolKind).definition);
    owners.insert(owners.end(), added, type);
  });
  if (owners.empty()) return found;
  found.text = parser::runDesignFileParser(std::string(), declarations.text());
  if (!found.text->succeeded() || found.text->designFile.empty()) return found;
  const auto* package = std::get_if<syntax::PackageTop>(&found.text->designFile.front().value.designUnit.value);
  if (!package) return found;
  SymbolList made = regionSymbols({}, *found.text->text, package->package.packageDecls);
  // Pairing by index holds only if each written declaration came back as one symbol; any other
  // count gives no operations rather than some tied to the wrong types.
  if (made.size() != owners.size()) return found;
  for (std::size_t i = 0; i < made.size(); ++i) {
    Symbol symbol = std::move(made[i].second);
    // Declared where the type is declared.
    symbol.symbolPosition = owners[i].symbol->symbolPosition;
    symbol.namePlace = owners[i].symbol->namePlace;
    found.symbols.push_back(std::move(symbol));
    found.types.push_back(owners[i]);
  }
  return found;
}

}  // namespace corvane::services

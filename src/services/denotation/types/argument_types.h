#pragma once

// The type rules: the types of expressions and of a candidate's parameters, as far as the
// declarations at hand tell them. A type mark is followed through its subtypes to its type, looked
// up where it is written (a package's names for a package's declaration), then where the request
// stands; an expression's type is its name's declared type (through indices, slices, selections
// and access types), a function call's result, a conversion's or qualified expression's type
// mark, an attribute's by the attribute, an operator's by its operands, or a literal's universal
// class. Every walk is bounded in depth.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/index/design_index.h"
#include "services/denotation/tree/name_at_offset.h"
#include "services/denotation/scopes/package_names.h"
#include "services/denotation/scopes/visible_names.h"

namespace corvane::services {

// The key of a type mark's last simple name (`ieee.numeric_std.unsigned` is `unsigned`); none for
// an attribute (`x'subtype`) or any other suffix.
std::optional<std::string> typeMarkKey(const syntax::Name& mark);

// A type mark followed to its type: the type's key, and its definition where it is found.
struct BaseType {
  std::string key;
  const syntax::TypeDefinition* definition = nullptr;  // null where the declaration is not found
  std::optional<VisibleEntry> declaration{};           // the type's, where it is found
};

// The type of an expression: a declared type, or the class of a literal that fits every type of
// its kind (an integer or a real literal, a character, a string or bit string, `null`). Of a
// string (or of elements joined with `&`), `type` is the element type where an element tells it.
struct ExprType {
  enum class Kind { Unknown, Typed, UniversalInteger, UniversalReal, Character, String, Null };
  Kind kind = Kind::Unknown;
  BaseType type{};         // of a typed expression
  char32_t character = 0;  // of a character literal
  std::string_view text{};  // of a string literal (or one of those joined), its characters
};

enum class Fit { Fits, Unknown, Conflicts };

class TypeOracle {
 public:
  // `ownLibrary`: the key of the library that `work` names where the request stands, if known.
  TypeOracle(const Database& index, const NameLookup& visible, std::optional<std::string> ownLibrary = std::nullopt)
      : index_(index), visible_(visible), ownLibrary_(std::move(ownLibrary)) {}

  // The type that the type mark `key`, written in the declaration `where`, stands for.
  BaseType base(std::string key, const VisibleEntry& where);
  // The type that the type mark `mark`, written in the declaration `where`, stands for: a selected
  // mark (`ieee.numeric_bit.unsigned`) in the package it names, where the index has it. An empty
  // key where the mark is no name.
  BaseType markBase(const syntax::Name& mark, const VisibleEntry& where);
  // The type of an argument that names a declaration: an object's or an enumeration literal's.
  std::optional<BaseType> ofName(const std::string& key);
  // The type of an expression, where the declarations tell it.
  ExprType typeOf(const syntax::Expression* expression);
  // The type of an assignment's target: its object's, through its indices and selected elements.
  std::optional<BaseType> targetType(const syntax::StorageObject& target);
  // The type of the type mark `mark` written where the request stands.
  BaseType markType(const syntax::Name& mark);
  // How a name that stands for enumeration literals (beside procedures of its name, at most) fits
  // a parameter of the type `parameter`; none for any other name.
  std::optional<Fit> literalFit(const std::string& key, const BaseType& parameter);
  // How a string literal (or literals and elements joined) fits an array of the type `array`: its
  // element type must be the elements', and where it is an enumeration, each character must be
  // one of its literals.
  Fit stringFit(const ExprType& literal, const BaseType& array);
  // How a call of a function `f(...)` whose type its arguments leave open fits a parameter of the
  // type `parameter`: where a function its arguments fit returns that type; none for any other name
  // or where no function of the name fits.
  std::optional<Fit> callFit(const syntax::Name& name, const BaseType& parameter);

 private:
  const NameLookup* tableOf(const VisibleEntry& where);
  // The key of a type mark's type and where it is looked up: a selected mark's package.
  std::optional<std::pair<std::string, VisibleEntry>> markPlace(const syntax::Name& mark, const VisibleEntry& where);
  const VisibleEntry* typeNamed(const std::string& key, const NameLookup& table);
  ExprType typeAnew(const syntax::Expression* expression);
  ExprType nameType(const syntax::Name& name);
  ExprType prefixFreeAttribute(const syntax::Name& name);
  ExprType methodResult(const syntax::Name& mark, const VisibleEntry& object, const syntax::Name& call);
  ExprType afterSuffixes(ExprType type, const syntax::Name& name, std::size_t from);
  // Whether an index's one actual names a discrete range (a type mark, `a'range`): the name is a
  // slice.
  bool rangeNamed(const syntax::PortMap& arguments);
  ExprType elementOf(const ExprType& array);
  ExprType memberOf(ExprType type, const std::string& key);
  // The results of the functions among `candidates` whose parameters the arguments fit, each with
  // the number of arguments known to fit.
  std::vector<std::pair<ExprType, int>> fittingResults(const std::vector<VisibleEntry>& candidates,
                                                       const syntax::PortMap& arguments);
  ExprType callResult(const std::string& key, const std::vector<VisibleEntry>& candidates,
                      const syntax::PortMap& arguments);
  ExprType implicitResult(const std::string& key, const syntax::PortMap& arguments);
  ExprType designated(const ExprType& type);
  ExprType attributeType(const ExprType& prefix, bool prefixIsType, std::string_view attribute);
  ExprType typedAs(const std::string& mark, const VisibleEntry& where);
  ExprType typedAs(const syntax::Name& mark, const VisibleEntry& where);
  ExprType named(const std::string& typeName);
  ExprType binaryType(const syntax::BinOp& op);

  int depth_ = 0;
  std::unordered_map<const syntax::Expression*, ExprType> typed_;

  const Database& index_;
  const NameLookup& visible_;
  std::optional<std::string> ownLibrary_;
  std::map<UnitKey, std::unique_ptr<PackageNames>> packages_;
  std::vector<VisibleEntry> found_;
};


// Whether two types are one: of one name, declared in one package (where both are known).
bool sameType(const BaseType& a, const BaseType& b);

// How a value of the type `actual` fits where a value of the type `expected` is wanted.
Fit typeFit(const ExprType& actual, const BaseType& expected);

// The type that the context wants, where the declarations tell it.
std::optional<BaseType> expectedType(TypeOracle& types, const ExpectedAt& expected);

// How an actual fits a parameter of the type `parameter`, by the actual's type.
Fit argumentFit(TypeOracle& types, const syntax::Expression* actual, const BaseType& parameter);

}  // namespace corvane::services

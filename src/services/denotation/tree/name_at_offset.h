#pragma once

// What the tree says about the name that holds a byte offset of its text, where the words around
// it cannot tell: a named formal of a subprogram call (`f(a, size => 8)`), or a record element
// selected after a prefix that indexes or calls (`arr(i).field`, `f(x).field`).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "parser/parse_result.h"
#include "services/cursor/cursor_locations.h"
#include "services/editor/editor_records.h"

namespace corvane::syntax {
struct Name;
struct Type;
struct TypeConstraint;
struct Expression;
struct PackageInstantiation;
struct DesignUnit;
struct ComponentDecl;
}

namespace corvane::services {

// One step of a prefix after its first name: an index or a call's arguments, or a selected element.
struct PrefixStep {
  bool index = false;
  std::string_view element;  // of a selection
};

// `element` selected after `root` and `steps`, at least one of them an index, a call or `.all`.
struct ElementAfterCall {
  std::string_view root;
  std::vector<PrefixStep> steps;
  std::string_view element;
};

struct ExpectedAt;

// An argument of a call or an index: the called or indexed name's last simple name (`f` of
// `pkg.f(x)`), whether a prefix is selected before it, the arguments, and the argument itself.
struct EnclosingCall {
  std::string_view callee;
  bool selected = false;
  bool procedure = false;  // a procedure call's, standing as a statement
  syntax::PortMap arguments;  // its lists view the tree
  const syntax::Expression* actual = nullptr;
  std::vector<std::string_view> qualifiers{};  // a selected callee's prefix, nearest first
  // What the context wants of the call's own result, where it tells (`y <= wrap(conv(5))`): of
  // the candidates, those of that result decide the argument's type. A few calls deep at most.
  std::shared_ptr<const ExpectedAt> context{};
};

// A step from an aggregate's type to the type of one of its associations' values: the value at a
// position, or the value of a named choice (an element's simple name; none for `others` or an
// index).
struct AggregateStep {
  std::size_t position = 0;  // of a positional association
  bool named = false;
  std::string_view element;  // of a named one
};

// What the context wants of the expression that the name at the offset is the whole of (a call's
// name with its arguments, a literal): the type of a declared object's initial value or of a
// function's `return`, of an assignment's target, `boolean` of a condition, the type of a case
// statement's selector of its choices, the other operand's type of an operator whose operands are
// of one type, the formal's type of a call's argument or the index type of an index.
struct ExpectedAt {
  const syntax::Name* typeMark = nullptr;        // of a declaration, or a function's result
  const syntax::StorageObject* target = nullptr;  // an assignment's target
  const syntax::Expression* selector = nullptr;  // of a case statement, or the other operand
  bool condition = false;
  bool choice = false;  // the name is a choice of the aggregate that the context wants
  std::optional<EnclosingCall> call{};
  // The aggregates that the expression stands in, outermost first, of the type wanted above.
  std::vector<AggregateStep> within{};
  // The argument of a type's attribute that takes a value of the type (`a_t'pos(IDLE)`): the
  // type's simple name.
  std::string_view attributePrefix{};
};

// `formal =>` of a call of `subprogram`; `qualifiers` the selected prefix of the called name,
// nearest first (`lib.pkg.f` gives pkg, lib). Views into the parse's text.
struct CallFormalAt {
  std::string_view formal;
  std::string_view subprogram;
  std::vector<std::string_view> qualifiers;
  syntax::PortMap arguments;  // the call's, its lists viewing the tree
  bool procedure = false;     // a procedure call's, standing as a statement
  // What the context wants of a function call's result, where the call is the whole of an
  // expression whose context tells (`return obj.get(id => i)`).
  std::optional<ExpectedAt> expected{};
};

// The element that a record constraint names (`adr` of `bus_t(adr(7 downto 0))`): the subtype
// indication whose type mark names the record, the elements whose constraints hold it, outermost
// first, and the element.
struct ConstrainedElementAt {
  const syntax::Type* subtype = nullptr;
  std::vector<std::string_view> within;
  std::string_view element;
};

// The kinds of declaration whose own name the walk tells, at their head or after their "end".
enum class OwnNameOf : std::uint8_t { None, Component, Subprogram, ProtectedBody, DesignUnit };

// The declaration whose own name holds the offset: written at its head, or again after its "end".
struct OwnNameAt {
  OwnNameOf of = OwnNameOf::None;
  bool atEnd = false;
  const syntax::DesignUnit* unit = nullptr;  // the design unit's, where it is one
  const syntax::ComponentDecl* component = nullptr;  // the component's, where it is one
  syntax::SourcePos start{};  // where the component's item starts
};

struct NameAtOffset {
  std::optional<CallFormalAt> formal;
  // The package instantiation (of a unit, a declarative part or a generic clause) whose generic
  // map's formal the name is.
  const syntax::PackageInstantiation* instance = nullptr;
  std::optional<ElementAfterCall> element;
  std::optional<ExpectedAt> expected;
  std::optional<ConstrainedElementAt> constrained;
  // The package instantiation whose generic map's actual the name is, with that actual's formal
  // (`m => work.pkg.f`): a subprogram of the formal's profile.
  const syntax::PackageInstantiation* actualOf = nullptr;
  std::string_view actualFormal{};
  // The same of an entity's, a component's or a configuration's instantiation: its generic map.
  const syntax::PortMap* unitGenericMap = nullptr;
  // The names before a selected name's last part that holds the offset, nearest first
  // (`s.adr` gives s): the text alone does not tell them where a line ends after the dot.
  std::vector<std::string_view> selectedPrefix{};
  OwnNameAt ownName{};
};

// The name of the parse's design file whose word holds `offset` (also just after its last
// character). Only the nodes whose span holds the offset are walked, and of a list of such nodes
// only those found by its spans. `visited`, when given, counts the tree values read: the work.
NameAtOffset nameAtOffset(const parser::ParseResult& parse, std::size_t offset, std::uint64_t* visited = nullptr);
// The same from a node that holds the offset, as the chain of locations around a cursor found it
// (a design unit, the innermost list of statements or declarations): the walk from the root to it
// is not done again. None walks the whole design file.
using NameWalkFrom = std::variant<std::monostate, const syntax::DesignUnit*, StatementNodes, DeclarationNodes>;
NameAtOffset nameAtOffset(const parser::ParseResult& parse, std::size_t offset, const NameWalkFrom& from);
// The byte offset of the request's cursor in the parse's own text, which the tree's spans point
// into; none where the request's line lies outside it.
std::optional<std::size_t> parseOffsetOf(const parser::ParseResult& parse, const RequestLocation& request);

}  // namespace corvane::services

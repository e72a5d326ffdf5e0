#pragma once

// What the tree says about the name that holds a byte offset of its text, where the words around
// it cannot tell: a named formal of a subprogram call (`f(a, size => 8)`), or a record element
// selected after a prefix that indexes or calls (`arr(i).field`, `f(x).field`).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "parser/parse_result.h"
#include "services/editor/editor_records.h"

namespace corvane::syntax {
struct Name;
struct Expression;
struct PackageInstantiation;
}

namespace corvane::services {

// `formal =>` of a call of `subprogram`; `qualifiers` the selected prefix of the called name,
// nearest first (`lib.pkg.f` gives pkg, lib). Views into the parse's text.
struct CallFormalAt {
  std::string_view formal;
  std::string_view subprogram;
  std::vector<std::string_view> qualifiers;
};

// One step of a prefix after its first name: an index or a call's arguments, or a selected element.
struct PrefixStep {
  bool index = false;
  std::string_view element;  // of a selection
};

// `element` selected after `root` and `steps`, at least one of them an index or a call.
struct ElementAfterCall {
  std::string_view root;
  std::vector<PrefixStep> steps;
  std::string_view element;
};

// What the context wants of the expression that the name at the offset is the whole of (a call's
// name with its arguments, a literal): the type of a declared object's initial value, of an
// assignment's target, `boolean` of a condition, the type of a case statement's selector of its
// choices, the other operand's type of an operator whose operands are of one type.
struct ExpectedAt {
  const syntax::Name* typeMark = nullptr;        // of a declaration
  std::string_view target;                       // an assignment's target object
  const syntax::Expression* selector = nullptr;  // of a case statement, or the other operand
  bool condition = false;
  bool choice = false;  // the name is a choice of the aggregate that the context wants
};

struct NameAtOffset {
  std::optional<CallFormalAt> formal;
  // The package instantiation (of a unit, a declarative part or a generic clause) whose generic
  // map's formal the name is.
  const syntax::PackageInstantiation* instance = nullptr;
  std::optional<ElementAfterCall> element;
  std::optional<ExpectedAt> expected;
};

// The name of the parse's design file whose word holds `offset` (also just after its last
// character). Only the nodes whose span holds the offset are walked, and of a list of such nodes
// only those found by its spans. `visited`, when given, counts the tree values read: the work.
NameAtOffset nameAtOffset(const parser::ParseResult& parse, std::size_t offset, std::uint64_t* visited = nullptr);
// The same at the request's cursor, in the parse of the request's text.
NameAtOffset nameAtRequest(const parser::ParseResult& parse, const RequestLocation& request);

}  // namespace corvane::services

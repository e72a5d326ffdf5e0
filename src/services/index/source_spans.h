#pragma once

// Gathering the processes, component instantiations and entity instantiations
// nested at any depth (through blocks and for-, if- and case-generates) in an
// architecture's statements, each with the span of the statement that holds
// it: a traversal tells its result builder the span of every located node it
// enters, and the span collector pairs each item with the innermost one.

#include <concepts>
#include <vector>

#include "syntax/tree.h"

namespace corvane::services {

struct SourceSpan {
  syntax::SourcePos start;
  syntax::SourcePos end;
};

// A tree value with the span it was collected with; the value stays in the tree.
template <class T>
using Located = syntax::Spanned<const T*>;

// What a traversal needs of its result builder: being told the span of each
// located node around what it visits next, and the items it reaches.
template <class C, class Item>
concept SourceContext = requires(C& context, const SourceSpan& span, const Item& item) {
  context.withSourceSpan(span, [] {});
  context.visit(item);
};

// The one result builder: collects the visited items in document order, each
// with the innermost span entered before it.
template <class Item>
class SpanCollector {
 public:
  explicit SpanCollector(std::vector<Located<Item>>& out) : out_(out) {}

  template <class Body>
  void withSourceSpan(const SourceSpan& span, Body&& body) {
    SourceSpan outer = current_;
    current_ = span;
    body();
    current_ = outer;
  }

  // The item visitor: the item located at the current span.
  void visit(const Item& item) { out_.push_back({current_.start, current_.end, &item}); }

 private:
  std::vector<Located<Item>>& out_;
  SourceSpan current_{};
};

template <class T>
SourceSpan spanOf(const syntax::Spanned<T>& node) {
  return {node.start, node.end};
}

// Enters a located value: the visitor runs on it with the node's span current.
template <class T, class Context, class Visitor>
void locatedValue(Context& context, const syntax::Spanned<T>& node, Visitor&& visitor) {
  context.withSourceSpan(spanOf(node), [&] { visitor(node.value); });
}

// Calls `f` with each body of a generate statement: a for-generate's, every branch of an if- or a
// case-generate; none for other statements.
template <class F>
void forEachGenerateBody(const syntax::ArchConcurrentStatement& statement, F&& f) {
  using namespace syntax;
  if (const auto* generate = std::get_if<ArchGenerate>(&statement)) {
    f(generate->labelled.statement.generateBody);
  } else if (const auto* ifGenerate = std::get_if<ArchIfGenerate>(&statement)) {
    const IfGenerate& branches = ifGenerate->labelled.statement;
    f(branches.ifBody);
    for (const auto& elsifBody : branches.elsifBodies) f(elsifBody);
    if (branches.elseBody != nullptr) f(*branches.elseBody);
  } else if (const auto* caseGenerate = std::get_if<ArchCaseGenerate>(&statement)) {
    for (const WhenGenerate& alternative : caseGenerate->labelled.statement.caseAlternatives) f(alternative.whenBody);
  }
}

// Calls the visitor on every concurrent statement directly nested in a block
// or generate statement, entering each located node on the way; other
// statements have no children. Declarations, headers, labels, conditions,
// ranges, choices and selectors are never visited.
template <class Context, class Visitor>
void concurrentChildren(Context& context, const syntax::ArchConcurrentStatement& statement, Visitor&& visitor) {
  using namespace syntax;
  auto statements = [&](const ConcurrentStatementPart& part) {
    locatedValue(context, part, [&](const List<Spanned<ArchConcurrentStatement>>& list) {
      for (const auto& element : list) locatedValue(context, element, visitor);
    });
  };
  auto body = [&](const Spanned<GenerateBody>& generateBody) {
    locatedValue(context, generateBody, [&](const GenerateBody& value) { statements(value.bodyStatements); });
  };
  forEachGenerateBody(statement, body);
  if (const auto* block = std::get_if<ArchBlock>(&statement)) statements(block->labelled.statement.blockStatements);
}

// The statements of one constructor at any depth: a statement of that
// constructor is visited whole (never looked into); others are searched.
template <class Focus, class Context>
void nestedStatements(Context& context, const syntax::ArchConcurrentStatement& statement) {
  if (const auto* focused = std::get_if<Focus>(&statement)) {
    context.visit(focused->labelled);
    return;
  }
  concurrentChildren(context, statement, [&](const syntax::ArchConcurrentStatement& child) {
    nestedStatements<Focus>(context, child);
  });
}

using LabelledProcess = syntax::OptionallyLabelled<syntax::Process>;
using LabelledInstantiation = syntax::RequiredLabelled<syntax::Instantiation>;
using LabelledEntityInstantiation = syntax::RequiredLabelled<syntax::EntityInstantiation>;

// Runs a focused traversal with the span collector over each statement of a
// list, starting from that element's span, and appends the items to `out`.
template <class Focus>
void collectLocated(const syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& statements,
                    std::vector<Located<std::remove_cvref_t<decltype(std::declval<Focus>().labelled)>>>& out) {
  using Item = std::remove_cvref_t<decltype(std::declval<Focus>().labelled)>;
  static_assert(SourceContext<SpanCollector<Item>, Item>);
  SpanCollector<Item> collector(out);
  for (const auto& element : statements) {
    locatedValue(collector, element, [&](const syntax::ArchConcurrentStatement& statement) {
      nestedStatements<Focus>(collector, statement);
    });
  }
}

}  // namespace corvane::services

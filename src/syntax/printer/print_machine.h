#pragma once

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "syntax/expressions.h"
#include "syntax/names.h"
#include "syntax/printer/doc.h"
#include "syntax/printer/expression_spacing.h"
#include "syntax/types.h"

namespace corvane::syntax::printer::detail {

// Work items of the printer. A composite tree value expands into a sequence of
// items; leaves write straight to the document.
struct Word {
  std::string_view text;
};
struct Break {};
struct OpenGroup {};
struct CloseGroup {};
struct ExpressionAt {
  const Expression* expression;
  int64_t context;  // the precedence the expression must reach to go without parentheses
};
struct Actual {
  const Expression* expression;  // nullptr prints "open"
};

using Item = std::variant<Word, Break, OpenGroup, CloseGroup, ExpressionAt, Actual, const NamedAssociation*,
                          const ElementAssociation*, const Choice*, const Range*, const StorageObject*,
                          const StorageSuffix*, const NameModifier*, const Name*, const PortMap*,
                          const RangeConstraint*, const TypeConstraint*, const ElementConstraint*>;

// Prints by expanding items on an explicit stack instead of recursing, so the
// depth of the tree (a 100,000-term operator chain, deeply nested aggregates)
// never reaches the call stack.
class PrintMachine {
 public:
  static Doc print(Item first, ExpressionSpacing spacing = ExpressionSpacing::Tight);
  static void print(Item first, DocBuilder& out, ExpressionSpacing spacing = ExpressionSpacing::Tight);

 private:
  PrintMachine(DocBuilder& out, ExpressionSpacing spacing) : out_(out), spaced_(spacing == ExpressionSpacing::Spaced) {}
  void run(Item first);
  void step(const Item& item);

  // Expansions, in the order of their output. They emit items (or write
  // leaves directly, before emitting anything).
  void expand(const ExpressionAt& item);
  void expand(const Actual& item);
  void expand(const NamedAssociation& association);
  void expand(const ElementAssociation& association);
  void expand(const Choice& choice);
  void expand(const Range& range);
  void expand(const StorageObject& object);
  void expand(const StorageSuffix& target);
  void expand(const NameModifier& modifier);
  void expand(const Name& name);
  void expand(const PortMap& portMap);
  void expand(const RangeConstraint& constraint);
  void expand(const TypeConstraint& constraint);
  void expand(const ElementConstraint& constraint);

  void emit(Item item) { scratch_.push_back(item); }
  void word(std::string_view text) { emit(Word{text}); }
  void separatorBreak(std::string_view separator) {
    if (spaced_ && separator == ",") separator = ", ";
    if (spaced_ && separator == "|") separator = " | ";
    if (!separator.empty()) word(separator);
    emit(Break{});
  }
  void arrow() { word(spaced_ ? " => " : "=>"); }
  void associationsInParentheses(List<ElementAssociation> associations);
  void allocator(const Allocator& allocator);

  // One group: the elements with `separator` after each but the last and a
  // soft break between neighbours.
  template <class T, class ToItem>
  void groupedList(std::string_view separator, List<T> elements, ToItem toItem) {
    emit(OpenGroup{});
    for (uint32_t i = 0; i < elements.size(); ++i) {
      if (i > 0) separatorBreak(separator);
      emit(toItem(elements[i]));
    }
    emit(CloseGroup{});
  }

  DocBuilder& out_;
  bool spaced_;  // symbol operators, separators and arrows set off by spaces, as code is written
  std::vector<Item> stack_;
  std::vector<Item> scratch_;
};

}  // namespace corvane::syntax::printer::detail

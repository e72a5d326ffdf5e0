/*
 * Drives the printing loop: run pops an item, step writes it to the document or expands it into
 * scratch_, and run moves those new items onto the stack until it is empty.
 */
#include "syntax/printer/print_machine.h"

#include <type_traits>

namespace corvane::syntax::printer::detail {

Doc PrintMachine::print(Item first, ExpressionSpacing spacing) {
  DocBuilder out;
  print(first, out, spacing);
  return out.finish();
}

void PrintMachine::print(Item first, DocBuilder& out, ExpressionSpacing spacing) {
  PrintMachine(out, spacing).run(first);
}

void PrintMachine::run(Item first) {
  stack_.push_back(first);
  while (!stack_.empty()) {
    // Taken by value, since pop_back destroys the stack's own element before step reads it.
    Item item = stack_.back();
    stack_.pop_back();
    step(item);
    // Pushed in reverse so that the first item emitted is popped first and fully expanded before
    // its next sibling.
    stack_.insert(stack_.end(), scratch_.rbegin(), scratch_.rend());
    scratch_.clear();
  }
}

void PrintMachine::step(const Item& item) {
  std::visit(
      [this](const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, Word>) {
          out_.text(value.text);
        } else if constexpr (std::is_same_v<Value, Break>) {
          out_.softBreak();
        } else if constexpr (std::is_same_v<Value, OpenGroup>) {
          out_.openGroup();
        } else if constexpr (std::is_same_v<Value, CloseGroup>) {
          out_.closeGroup();
        } else if constexpr (std::is_pointer_v<Value>) {
          // A null tree pointer prints nothing.
          if (value != nullptr) expand(*value);
        } else {
          expand(value);
        }
      },
      item);
}

}  // namespace corvane::syntax::printer::detail

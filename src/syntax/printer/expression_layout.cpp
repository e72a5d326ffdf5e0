// How expressions, names, ranges, choices and associations expand into
// printer items.
#include <cctype>
#include <type_traits>
#include <variant>

#include "syntax/operators.h"
#include "syntax/printer/number_text.h"
#include "syntax/printer/print_machine.h"
#include "syntax/printer/words.h"

namespace corvane::syntax::printer::detail {

namespace {

// Word operators ("and", "mod", "not", ...) are set off by spaces; symbol
// operators are joined to their operands.
bool isWordOperator(std::string_view text) { return std::isalpha(static_cast<unsigned char>(text.front())); }

}  // namespace

// `context` is the lowest precedence that may stand here without parentheses. Zero admits every
// operator, as the loosest row has precedence 1. A null expression prints nothing; callers that
// need "open" emit an Actual instead.
void PrintMachine::expand(const ExpressionAt& item) {
  if (item.expression == nullptr) return;
  const int64_t context = item.context;
  const Expression& expression = *item.expression;

  if (const auto* unary = std::get_if<UnOp>(&expression)) {
    const UnaryOpRow& row = unaryOpRow(unary->unaryOperator);
    const bool parenthesised = row.precedence < context;
    if (parenthesised) word("(");
    word(row.text);
    if (isWordOperator(row.text)) word(" ");
    // The operand may bind as loosely as the prefix itself: under "-" (8), a sum (7) is
    // parenthesised as -(a+b), while a product (9) prints as -a*b.
    emit(ExpressionAt{unary->operand, row.precedence});
    if (parenthesised) word(")");
  } else if (const auto* binary = std::get_if<BinOp>(&expression)) {
    const BinaryOpRow& row = binaryOpRow(binary->binaryOperator);
    const bool parenthesised = row.precedence < context;
    // Word operators need the spaces whatever the setting: without them "a mod b" would run
    // together into one identifier.
    const bool spaced = spaced_ || isWordOperator(row.text);
    if (parenthesised) word("(");
    // The left operand is allowed the operator's own precedence and the right one must bind
    // tighter, which shows left grouping without extra parentheses. With "-" at 7, (a-b)-c prints
    // as a-b-c because 7 < 7 is false, but a-(b-c) keeps its parentheses because 7 < 8.
    emit(ExpressionAt{binary->leftOperand, row.precedence});
    if (spaced) word(" ");
    word(row.text);
    if (spaced) word(" ");
    emit(ExpressionAt{binary->rightOperand, row.precedence + 1});
    if (parenthesised) word(")");
  } else if (const auto* literal = std::get_if<Literal>(&expression)) {
    if (const auto* number = std::get_if<NumLiteral>(literal)) {
      const std::string_view written = number->written();
      // The spelling kept from the source wins; the text is computed from the value only when
      // there is none. The string is a temporary, so it is written to out_ within this statement.
      out_.text(written.empty() ? numberText(number->number) : std::string(written));
      if (const auto unit = number->unitName()) {
        out_.text(" ");
        out_.text(*unit);
      }
    } else if (const auto* bits = std::get_if<BaseString>(literal)) {
      out_.text(bits->written);
    } else {
      out_.text(words::null);
    }
  } else if (const auto* aggregate = std::get_if<Aggregate>(&expression)) {
    associationsInParentheses(aggregate->associations);
  } else if (const auto* qualified = std::get_if<QualifiedExpression>(&expression)) {
    emit(&qualified->qualified->typeMark);
    word("'");
    associationsInParentheses(qualified->qualified->associations);
  } else if (const auto* name = std::get_if<NameExpr>(&expression)) {
    emit(&name->name);
  } else {
    allocator(std::get<Allocator>(expression));
  }
}

// "new" and the subtype indication (its constraint after a space) or the qualified expression.
void PrintMachine::allocator(const Allocator& allocator) {
  word(words::newWord);
  word(" ");
  if (const auto* type = std::get_if<AllocatorType>(&allocator)) {
    emit(&type->subtype->typeMark);
    // Without a constraint the space is left out too, so nothing trails the type mark.
    if (type->subtype->constraint != nullptr) {
      word(" ");
      emit(type->subtype->constraint);
    }
  } else {
    const Qualification& qualified = *std::get<AllocatorQualifiedExpression>(allocator).qualified;
    emit(&qualified.typeMark);
    word("'");
    associationsInParentheses(qualified.associations);
  }
}

void PrintMachine::associationsInParentheses(List<ElementAssociation> associations) {
  word("(");
  groupedList(",", associations, [](const ElementAssociation& a) { return Item(&a); });
  word(")");
}

void PrintMachine::expand(const Actual& item) {
  // Here null means "open", unlike in ExpressionAt, where it prints nothing.
  if (item.expression == nullptr) {
    word(words::open);
  } else {
    emit(ExpressionAt{item.expression, 0});
  }
}

void PrintMachine::expand(const NamedAssociation& association) {
  // Just the storage object is printed; the span kept with the formal plays no part.
  emit(&association.formal.value);
  arrow();
  emit(Actual{association.actual});
}

void PrintMachine::expand(const ElementAssociation& association) {
  // An element without choices is positional and prints as its value alone, with no arrow.
  if (const List<Choice> choices = association.choices(); !choices.empty()) {
    groupedList(words::bar, choices, [](const Choice& c) { return Item(&c); });
    arrow();
  }
  emit(ExpressionAt{association.value, 0});
}

void PrintMachine::expand(const Choice& choice) {
  if (std::holds_alternative<Others>(choice)) {
    word(words::others);
  } else if (const auto* key = std::get_if<ExpressionKey>(&choice)) {
    emit(ExpressionAt{key->choiceExpression, 0});
  } else {
    emit(&std::get<RangeKey>(choice).choiceRange);
  }
}

void PrintMachine::expand(const Range& range) {
  // Bounds get context 0, since the direction word and the enclosing punctuation already delimit
  // them. When `right` is null, `left` holds the whole range and the direction is not read.
  emit(ExpressionAt{range.left, 0});
  if (range.right == nullptr) return;  // a range attribute: the name alone
  word(" ");
  word(rangeDirectionWord(range.direction));
  word(" ");
  emit(ExpressionAt{range.right, 0});
}

void PrintMachine::expand(const StorageObject& object) {
  word(object.objectName);
  // The empty separator lets suffixes follow one another directly, as in s(3).f, while still
  // giving the layout a place to break between them.
  groupedList("", object.targetSuffixes, [](const StorageSuffix& t) { return Item(&t); });
}

void PrintMachine::expand(const StorageSuffix& target) {
  if (const auto* index = std::get_if<StorageSuffixIndex>(&target)) {
    word("(");
    groupedList(",", index->indices, [](const Expression* e) { return Item(ExpressionAt{e, 0}); });
    word(")");
  } else if (const auto* slice = std::get_if<StorageSuffixSlice>(&target)) {
    word("(");
    emit(&slice->sliceRange);
    word(")");
  } else {
    word(".");
    word(std::get<StorageSuffixMember>(target).memberName);
  }
}

void PrintMachine::expand(const Name& name) {
  writeNameRoot(out_, name.root);
  // The address of the suffix in the tree is emitted, not that of a copy: the argument list of a
  // call with one actual may point into the suffix itself, so a copy would have to outlive every
  // use of that list.
  for (const NameModifier& modifier : name.suffixes) emit(&modifier);
}

// A suffix is kept packed, so its parts are expanded here rather than emitted by address.
void PrintMachine::expand(const NameModifier& modifier) {
  // `suffix` is a temporary that visit builds from the packed words, so its own address must not
  // be put into an item. The overloads called below emit expression pointers by value and the
  // addresses of associations stored in the list.
  modifier.visit([this](const auto& suffix) {
    using Suffix = std::decay_t<decltype(suffix)>;
    if constexpr (std::is_same_v<Suffix, NameModifierSelected>) {
      out_.text(".");
      writeNameRoot(out_, suffix.selectedRoot);
    } else if constexpr (std::is_same_v<Suffix, NameModifierIndex>) {
      // Index arguments take the same path as a port map, so a call with no arguments still prints
      // "()".
      expand(suffix.arguments);
    } else if constexpr (std::is_same_v<Suffix, NameModifierSlice>) {
      word("(");
      expand(suffix.sliceRange);
      word(")");
    } else {
      word("'");
      word(suffix.attributeName);
      // The parentheses belong to the argument: without one, just the apostrophe and the attribute
      // name are printed.
      if (suffix.attributeArgument != nullptr) {
        word("(");
        emit(ExpressionAt{suffix.attributeArgument, 0});
        word(")");
      }
    }
  });
}

// Positional actuals first, then named associations, whatever the source order.
void PrintMachine::expand(const PortMap& portMap) {
  word("(");
  emit(OpenGroup{});
  // Shared by both loops, so a separator also falls between the last positional actual and the
  // first named association, and none comes first when there are no positional ones. Positional a
  // and null with one named association give a, then open, then the association, with two
  // separators.
  bool first = true;
  for (const Expression* actual : portMap.positionalActuals) {
    if (!first) separatorBreak(",");
    first = false;
    emit(Actual{actual});
  }
  for (const NamedAssociation& association : portMap.namedAssociations) {
    if (!first) separatorBreak(",");
    first = false;
    emit(&association);
  }
  emit(CloseGroup{});
  word(")");
}

}  // namespace corvane::syntax::printer::detail

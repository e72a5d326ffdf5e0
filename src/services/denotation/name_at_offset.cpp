/*
 * Finds what the syntax tree knows about the name at a byte offset by descending from the design
 * file through the nodes whose spans hold that offset. At each node the walk first records what
 * the node itself says about the name (a formal, an element after an index, an expected type) and
 * only then goes into its children. A formal, an element or an instance ends the walk, while an
 * expected type does not. The request entry point turns a line and column into a byte offset and
 * hands over to the offset one. Results view the parse's text and point into its tree, so the
 * parse must outlive them.
 */
#include "services/denotation/name_at_offset.h"

#include <algorithm>
#include <type_traits>

#include "syntax/tree.h"
#include "syntax/tree_children.h"
#include "text/line_index.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

using namespace syntax;

// Good for one walk: `found` starts empty and is filled in place, and the walk has no way to reset
// it.
class OffsetWalk {
 public:
  OffsetWalk(std::string_view text, std::size_t offset, std::uint64_t* visited)
      : text_(text), offset_(offset), visited_(visited) {}

  NameAtOffset found;

  // Dispatches at compile time on the node's type. Types without a branch of their own just pass
  // the walk on to their children, so a new kind of context needs a branch here that calls
  // `expect` before `forEachChild`.
  template <class T>
  void value(const T& v) {
    // Once an answer is found, the loops and recursions still under way fall through here without
    // counting further work.
    if (done()) return;
    if (visited_) ++*visited_;
    if constexpr (IsList<T>::value) {
      if constexpr (IsSpanned<std::remove_cvref_t<decltype(*v.begin())>>::value) {
        // Spanned items stand in text order: only those from the first that ends at or after the
        // offset to the last that begins at or before it can hold it (two where their spans meet).
        const auto* item = std::partition_point(v.begin(), v.end(), [this](const auto& i) { return i.end.offset < offset_; });
        // With spans 0-10, 10-20 and 20-30 and offset 10, the search lands on the first item, the
        // loop also tries the second, since it starts at 10, and stops at the third.
        for (; item != v.end() && item->start.offset <= offset_ && !done(); ++item) value(*item);
      } else {
        // Items without spans offer nothing to search by, so each is tried; spans further down
        // prune the walk again.
        for (const auto& item : v) value(item);
      }
    } else if constexpr (IsSpanned<T>::value) {
      // A span ends where the next token begins: one that ends before the offset holds nothing of it.
      if (v.start.offset <= offset_ && offset_ <= v.end.offset) value(v.value);
    } else if constexpr (std::is_same_v<T, Name>) {
      // The whole name is examined before its suffixes, because only here are the root and the
      // earlier steps known. For `f(g(x => 1))` with the cursor on `x`, `f` has no such formal, so
      // the walk goes on into the arguments and `g` answers.
      name(v);
      for (const NameModifier& suffix : v.suffixes) value(suffix);
    } else if constexpr (std::is_same_v<T, StorageObject>) {
      storage(v);
      value(v.targetSuffixes);
    } else if constexpr (std::is_same_v<T, SignalDecl>) {
      // For `signal s : t := idle` with the cursor on `idle`, this records the type mark `t`. The
      // pointer is to the tree's own node.
      expect(v.signalDefault, ExpectedAt{&v.signalType.subtype.typeMark});
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, ConstantDecl>) {
      expect(v.constantValue, ExpectedAt{&v.constantType.typeMark});
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, VariableDecl>) {
      expect(v.variableDefault, ExpectedAt{&v.variableType.typeMark});
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, VariableAssignment>) {
      expect(v.value, targetOf(v.target));
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, ContinuousAssignment>) {
      // Worked out once, since each waveform element on either path below is of the target's type.
      // Conditions of the `when` branches want a boolean instead.
      const ExpectedAt target = targetOf(v.target);
      if (const auto* wave = std::get_if<WaveForm>(&v.value)) {
        for (const WaveFormElement& element : wave->elements) expect(element.elementValue, target);
      } else {
        const auto& chain = std::get<WhenElse>(v.value);
        for (const ConditionalWaveform& branch : chain.conditionalWaveforms) {
          for (const WaveFormElement& element : branch.waveform.elements) expect(element.elementValue, target);
          expect(branch.condition, ExpectedAt{nullptr, {}, nullptr, true});
        }
        if (chain.elseWaveform)
          for (const WaveFormElement& element : chain.elseWaveform->elements) expect(element.elementValue, target);
      }
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, ProcessIf>) {
      expect(v.condition.value, ExpectedAt{nullptr, {}, nullptr, true});
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, WhileLoop> || std::is_same_v<T, Assert>) {
      expect(v.condition, ExpectedAt{nullptr, {}, nullptr, true});
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, ProcessCaseStatement>) {
      // A choice has the selector's type, so the selector expression is passed on for the caller
      // to type. Choices that are not expressions carry no name to expect anything of.
      for (const Spanned<ProcessCase>& alternative : v.alternatives)
        for (const CaseMatch& choice : alternative.value.choices)
          if (const auto* expression = std::get_if<CaseExpr>(&choice))
            expect(expression->value, ExpectedAt{nullptr, {}, v.selector.value, false});
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, BinOp>) {
      // The operands of a relation or of an arithmetic or logical operator are of one type.
      if (v.binaryOperator != BinaryOp::Conc && v.binaryOperator != BinaryOp::Exp &&
          (v.binaryOperator < BinaryOp::Sll || v.binaryOperator > BinaryOp::Ror)) {
        // Each operand is given the other as its `selector`: in `state = idle` with the cursor on
        // `idle`, the expectation is the expression `state`. Concatenation, exponentiation and
        // shifts are left out because their operands may differ in type. The shift test is a
        // range, so it depends on the enumerators from `Sll` to `Ror` staying contiguous.
        expect(v.leftOperand, ExpectedAt{nullptr, {}, v.rightOperand, false});
        expect(v.rightOperand, ExpectedAt{nullptr, {}, v.leftOperand, false});
      }
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, PackageInstantiation>) {
      // Records the instantiation rather than the formal's text, and thereby ends the walk before
      // the children are read.
      if (v.genericMap)
        for (const NamedAssociation& association : v.genericMap->namedAssociations)
          if (holds(association.formal.value.objectName)) found.instance = &v;
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, ProcedureCall>) {
      const InstComponent& called = v.procedure.value;
      std::vector<std::string_view> qualifiers;
      // Qualifiers go nearest first, so the prefix's second part, which stands next to the called
      // name, is pushed ahead of its first. It is empty when only one part was written.
      if (called.componentPrefix) {
        if (!called.componentPrefix->second.empty()) qualifiers.push_back(called.componentPrefix->second);
        qualifiers.push_back(called.componentPrefix->first);
      } else {
        qualifiers = writtenPrefix(v.procedure.start.offset, called.componentName);  // `obj.method`
      }
      // This call's own formals are tried before the arguments are walked, where nested calls get
      // their turn.
      formals(v.arguments, called.componentName, std::move(qualifiers));
      value(v.arguments);
    } else {
      forEachChild(v, [&](const auto& child) { value(child); });
    }
  }

 private:
  std::string_view text_;
  std::size_t offset_;
  std::uint64_t* visited_;

  // `expected` is left out on purpose of this test: it describes the context, and the walk may
  // still find a more specific answer below it.
  bool done() const { return found.formal || found.element || found.instance; }

  // The context's want of `expression`, where the name at the offset is the whole of it.
  void expect(const Expression* expression, const ExpectedAt& wanted) {
    // The first expectation is kept. Since callers run this before walking their children, an
    // outer context wins over an inner one.
    if (!expression || found.expected) return;
    // An empty want comes from a target that is not a plain object or from an absent other
    // operand; storing it would block a useful one found deeper.
    if (!wanted.typeMark && wanted.target.empty() && !wanted.selector && !wanted.condition) return;
    if (const auto* aggregate = std::get_if<Aggregate>(expression)) {
      // A choice of an aggregate of the type wanted: the element of that name.
      for (const ElementAssociation& association : aggregate->associations)
        for (const Choice& choice : association.choices()) {
          const auto* key = std::get_if<ExpressionKey>(&choice);
          const auto* name = key ? std::get_if<NameExpr>(key->choiceExpression) : nullptr;
          if (!name || !name->name.suffixes.empty() || !name->name.root.isIdentifier() || !holds(name->name.root.text()))
            continue;
          // For `r := (len => 8)` with the cursor on `len`, the want is still the target `r`, and
          // `choice` tells the reader that the name is an element of that type, not a value of it.
          found.expected = wanted;
          found.expected->choice = true;
          return;
        }
      // The values inside an aggregate are not of the aggregate's type, so the want is not handed
      // down to them.
      return;
    }
    const auto* named = std::get_if<NameExpr>(expression);
    if (!named || !named->name.root.isIdentifier() || !holds(named->name.root.text())) return;
    // Arguments may follow the root, as in `f(x)`, and the result is still the whole expression.
    // After a selection, slice or attribute the root is only a part of it: in `r.len` the wanted
    // type is that of `len`, not of `r`.
    for (const NameModifier& suffix : named->name.suffixes)
      if (suffix.kind() != NameModifier::Kind::Index) return;
    found.expected = wanted;
  }

  // Only a whole named object gives a want. For `r.len := x` or an aggregate target the result is
  // empty, which `expect` ignores.
  static ExpectedAt targetOf(const AssignmentTarget& target) {
    const auto* named = std::get_if<NamedTarget>(&target);
    if (!named || !named->targetObject.targetSuffixes.empty()) return {};
    return ExpectedAt{nullptr, named->targetObject.objectName, nullptr, false};
  }

  // The names written before `name` from `start`, the offset where its selected name begins,
  // nearest first: what the tree keeps of a two-part name is its last.
  std::vector<std::string_view> writtenPrefix(std::size_t start, std::string_view name) const {
    std::vector<std::string_view> names;
    // The subtraction below is meaningful only for a view into the walk's text; a name stored
    // elsewhere gets no prefix.
    if (name.data() < text_.data() || name.data() > text_.data() + text_.size()) return names;
    const auto end = static_cast<std::size_t>(name.data() - text_.data());
    if (start >= end) return names;
    std::string_view prefix = text_.substr(start, end - start);
    // Each word up to a dot is put in front of the earlier ones: `lib . pkg.` yields `lib`, then
    // `pkg, lib`. Whatever follows the last dot is dropped.
    for (std::size_t dot; (dot = prefix.find('.')) != std::string_view::npos; prefix.remove_prefix(dot + 1)) {
      std::string_view word = prefix.substr(0, dot);
      const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
      while (!word.empty() && blank(word.front())) word.remove_prefix(1);
      while (!word.empty() && blank(word.back())) word.remove_suffix(1);
      if (word.empty()) return {};
      names.insert(names.begin(), word);
    }
    return names;
  }

  // Compares places, not spelling, so the same word elsewhere does not match; `word` must
  // therefore be a view into the text. Both ends count: a four-letter word at 10 holds offsets 10
  // to 14.
  bool holds(std::string_view word) const {
    if (word.empty() || word.data() < text_.data() || word.data() > text_.data() + text_.size()) return false;
    const auto begin = static_cast<std::size_t>(word.data() - text_.data());
    return begin <= offset_ && offset_ <= begin + word.size();
  }

  void formals(const PortMap& arguments, std::string_view subprogram, std::vector<std::string_view> qualifiers) {
    for (const NamedAssociation& association : arguments.namedAssociations) {
      if (!holds(association.formal.value.objectName)) continue;
      found.formal = CallFormalAt{association.formal.value.objectName, subprogram, std::move(qualifiers)};
      return;
    }
  }

  // A call's named formals, and an element selected after an index or a call.
  void name(const Name& v) {
    // A root that is not an identifier, such as a literal, has no called name or element path to
    // report.
    if (!v.root.isIdentifier()) return;
    std::vector<std::string_view> selected;  // the selections before the first index, in order
    ElementAfterCall after{v.root.text(), {}, {}};
    bool indexed = false;
    for (const NameModifier& suffix : v.suffixes) {
      switch (suffix.kind()) {
        case NameModifier::Kind::Selected: {
          const std::string_view element = suffix.visit([](const auto& alternative) -> std::string_view {
            if constexpr (std::is_same_v<std::decay_t<decltype(alternative)>, NameModifierSelected>)
              return alternative.selectedRoot.isIdentifier() ? alternative.selectedRoot.text() : std::string_view();
            return {};
          });
          // In `arr(i).sub.field` with the cursor on `field`, the steps are the index and `sub`. A
          // selection that is not an identifier gives an empty view, which `holds` rejects, but it
          // still becomes a step.
          if (indexed && holds(element)) {
            after.element = element;
            found.element = std::move(after);
            return;
          }
          if (!indexed) selected.push_back(element);
          after.steps.push_back(PrefixStep{false, element});
          break;
        }
        case NameModifier::Kind::Index: {
          // Only the first parentheses can belong to the named subprogram; later ones, as in
          // `f(a)(i)`, apply to its result. For `lib.pkg.f(size => 8)`, `selected` is `pkg, f`,
          // the called name is `f`, and the qualifiers `lib, pkg` are reversed to `pkg, lib`.
          if (!indexed) {
            // The called name is the last selection before the first arguments, else the root.
            std::vector<std::string_view> qualifiers;
            std::string_view called = v.root.text();
            if (!selected.empty()) {
              called = selected.back();
              qualifiers.push_back(v.root.text());
              qualifiers.insert(qualifiers.end(), selected.begin(), selected.end() - 1);
              std::reverse(qualifiers.begin(), qualifiers.end());
            }
            suffix.visit([&](const auto& alternative) {
              if constexpr (std::is_same_v<std::decay_t<decltype(alternative)>, NameModifierIndex>)
                formals(alternative.arguments, called, std::move(qualifiers));
            });
            if (done()) return;
          }
          indexed = true;
          after.steps.push_back(PrefixStep{true, {}});
          break;
        }
        default: return;  // a slice or an attribute: what follows is not an element of a record
      }
    }
  }

  // The counterpart of `name` for assignment targets, whose suffixes are of other types. An index
  // here is taken as a plain step, with no search for formals: `arr(i).len` gives `len` after one
  // index.
  void storage(const StorageObject& v) {
    ElementAfterCall after{v.objectName, {}, {}};
    bool indexed = false;
    for (const StorageSuffix& suffix : v.targetSuffixes) {
      if (const auto* member = std::get_if<StorageSuffixMember>(&suffix)) {
        if (indexed && holds(member->memberName)) {
          after.element = member->memberName;
          found.element = std::move(after);
          return;
        }
        after.steps.push_back(PrefixStep{false, member->memberName});
      } else if (std::holds_alternative<StorageSuffixIndex>(suffix)) {
        indexed = true;
        after.steps.push_back(PrefixStep{true, {}});
      } else {
        return;
      }
    }
  }
};

}  // namespace

// A parse without text yields an empty answer, since the views in the tree could not be placed
// against an offset.
NameAtOffset nameAtOffset(const parser::ParseResult& parse, std::size_t offset, std::uint64_t* visited) {
  if (!parse.text) return {};
  OffsetWalk walk(*parse.text, offset, visited);
  walk.value(parse.designFile);
  // `found` is a member, not a local, so without the explicit move it would be copied.
  return std::move(walk.found);
}

}  // namespace corvane::services

namespace corvane::services {

NameAtOffset nameAtRequest(const parser::ParseResult& parse, const RequestLocation& request) {
  if (!parse.succeeded()) return {};
  const text::LineIndex& lines = parse.lines();
  auto line = lines.line(request.line);
  if (!line) return {};
  // The line is a view into the indexed text, so the pointer difference is its first byte. Columns
  // count code points: with the line at byte 40, column 3 and one two-byte character among the
  // first three, the offset is 44. A negative column counts as 0.
  const std::size_t offset = static_cast<std::size_t>(line->data() - lines.text().data()) +
                             text::offsetAfterCodePoints(*line, 0, std::max<int64_t>(request.column, 0));
  return nameAtOffset(parse, offset);
}

}  // namespace corvane::services

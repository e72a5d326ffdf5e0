#include "services/denotation/tree/name_at_offset.h"

#include <algorithm>
#include <type_traits>

#include "services/denotation/tree/choice_names.h"
#include "syntax/tree.h"
#include "syntax/tree_children.h"
#include "text/line_index.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

using namespace syntax;

class OffsetWalk {
 public:
  OffsetWalk(std::string_view text, std::size_t offset, std::uint64_t* visited)
      : text_(text), offset_(offset), visited_(visited) {}

  NameAtOffset found;

  template <class T>
  void value(const T& v) {
    if (done()) return;
    if (visited_) ++*visited_;
    ownNames(v);
    if constexpr (IsList<T>::value) {
      if constexpr (IsSpanned<std::remove_cvref_t<decltype(*v.begin())>>::value) {
        // Spanned items stand in text order: only those from the first that ends at or after the
        // offset to the last that begins at or before it can hold it (two where their spans meet).
        const auto* item = std::partition_point(v.begin(), v.end(), [this](const auto& i) { return i.end.offset < offset_; });
        for (; item != v.end() && item->start.offset <= offset_ && !done(); ++item) value(*item);
      } else {
        for (const auto& item : v) value(item);
      }
    } else if constexpr (IsSpanned<T>::value) {
      // A span ends where the next token begins: one that ends before the offset holds nothing of it.
      if (v.start.offset <= offset_ && offset_ <= v.end.offset) {
        const SourcePos outer = itemStart_;
        itemStart_ = v.start;
        value(v.value);
        itemStart_ = outer;
      }
    } else if constexpr (std::is_same_v<T, Name>) {
      name(v);
      for (const NameModifier& suffix : v.suffixes) value(suffix);
    } else if constexpr (std::is_same_v<T, Type>) {
      if (v.constraint) {
        ConstrainedElementAt at{&v, {}, {}};
        constrainedElement(*v.constraint, at);
      }
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, StorageObject>) {
      storage(v);
      value(v.targetSuffixes);
    } else if constexpr (std::is_same_v<T, SignalDecl>) {
      expect(v.signalDefault, ExpectedAt{&v.signalType.subtype.typeMark});
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, ConstantDecl>) {
      expect(v.constantValue, ExpectedAt{&v.constantType.typeMark});
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, VariableDecl>) {
      expect(v.variableDefault, ExpectedAt{&v.variableType.typeMark});
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, FunctionParam> || std::is_same_v<T, ProcedurePort> ||
                         std::is_same_v<T, Port> || std::is_same_v<T, GenericObject>) {
      // An interface object's default value wants its type.
      expect(v.defaultValue, ExpectedAt{&v.subtype.typeMark});
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, VariableAssignment>) {
      expect(v.value, targetOf(v.target));
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, ContinuousAssignment>) {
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
      for (const Spanned<ProcessCase>& alternative : v.alternatives)
        for (const CaseMatch& choice : alternative.value.choices)
          if (const auto* expression = std::get_if<CaseExpr>(&choice))
            expect(expression->value, ExpectedAt{nullptr, {}, v.selector.value, false});
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, BinOp>) {
      // The operands of a relation or of an arithmetic or logical operator are of one type.
      if (v.binaryOperator != BinaryOp::Conc && v.binaryOperator != BinaryOp::Exp &&
          (v.binaryOperator < BinaryOp::Sll || v.binaryOperator > BinaryOp::Ror)) {
        expect(v.leftOperand, ExpectedAt{nullptr, {}, v.rightOperand, false});
        expect(v.rightOperand, ExpectedAt{nullptr, {}, v.leftOperand, false});
      }
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, FunctionDef> || std::is_same_v<T, ProcedureDef>) {
      // A `return` in it wants a function's result type; a procedure's returns nothing.
      const Name* outer = result_;
      if constexpr (std::is_same_v<T, FunctionDef>) result_ = &v.specification.returnType.typeMark;
      else result_ = nullptr;
      forEachChild(v, [&](const auto& child) { value(child); });
      result_ = outer;
    } else if constexpr (std::is_same_v<T, SequentialReturn>) {
      if (result_) expect(v.returnValue, ExpectedAt{result_});
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, Qualification>) {
      // A qualified expression's operand (an aggregate, an allocator's too) is of its type mark.
      associations(v.associations, ExpectedAt{&v.typeMark});
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, PackageInstantiation>) {
      if (v.genericMap)
        for (const NamedAssociation& association : v.genericMap->namedAssociations) {
          if (holds(association.formal.value.objectName)) found.instance = &v;
          if (namesAt(association.actual)) {
            found.actualOf = &v;
            found.actualFormal = association.formal.value.objectName;
          }
        }
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, Instantiation>) {
      unitGenericActual(v.instGenericMap.value);
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, EntityInstantiation>) {
      unitGenericActual(v.entityInstGenericMap.value);
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, ConfigurationInstantiation>) {
      unitGenericActual(v.configurationInstGenericMap.value);
      forEachChild(v, [&](const auto& child) { value(child); });
    } else if constexpr (std::is_same_v<T, ProcedureCall>) {
      const InstComponent& called = v.procedure.value;
      std::vector<std::string_view> qualifiers;
      if (called.componentPrefix) {
        if (!called.componentPrefix->second.empty()) qualifiers.push_back(called.componentPrefix->second);
        qualifiers.push_back(called.componentPrefix->first);
      } else {
        qualifiers = writtenPrefix(v.procedure.start.offset, called.componentName);  // `obj.method`
      }
      arguments(v.arguments, EnclosingCall{called.componentName, !qualifiers.empty(), true, v.arguments, nullptr, qualifiers});
      formals(v.arguments, called.componentName, std::move(qualifiers), true);
      value(v.arguments);
    } else {
      forEachChild(v, [&](const auto& child) { value(child); });
    }
  }

 private:
  std::string_view text_;
  std::size_t offset_;
  std::uint64_t* visited_;

  const Name* result_ = nullptr;  // the result type of the function whose body holds the walk
  const DesignUnit* unit_ = nullptr;  // the design unit that holds the walk
  SourcePos itemStart_{};             // where the innermost spanned value around the walk starts

  bool done() const { return found.formal || found.element || found.instance || found.constrained; }

  // Record constraints nested as deep as this are not looked into.
  static constexpr std::size_t kConstraintDepth = 16;

  // The element of a record constraint whose name holds the offset, `at` holding the elements
  // around it.
  void constrainedElement(const TypeConstraint& constraint, ConstrainedElementAt& at) {
    const auto* member = std::get_if<TypeConstraintMember>(&constraint);
    if (!member || at.within.size() >= kConstraintDepth) return;
    for (const ElementConstraint& element : member->elementConstraints) {
      if (holds(element.elementName)) {
        at.element = element.elementName;
        found.constrained = std::move(at);
        return;
      }
      at.within.push_back(element.elementName);
      constrainedElement(element.constraint, at);
      if (found.constrained) return;
      at.within.pop_back();
    }
  }

  // Each argument of a call or an index wants what the call's formal or the index type is.
  void arguments(const PortMap& given, EnclosingCall call) {
    for (const Expression* actual : given.positionalActuals) {
      call.actual = actual;
      expect(actual, ExpectedAt{nullptr, {}, nullptr, false, false, call});
    }
    for (const NamedAssociation& association : given.namedAssociations) {
      call.actual = association.actual;
      expect(association.actual, ExpectedAt{nullptr, {}, nullptr, false, false, call});
    }
  }

  // The context's want of `expression`, where the name at the offset is the whole of it.
  void expect(const Expression* expression, const ExpectedAt& wanted) {
    if (!expression || found.expected) return;
    if (!wanted.typeMark && !wanted.target && !wanted.selector && !wanted.condition && !wanted.call &&
        wanted.attributePrefix.empty())
      return;
    if (const auto* aggregate = std::get_if<Aggregate>(expression)) {
      associations(aggregate->associations, wanted);
      return;
    }
    const auto* named = std::get_if<NameExpr>(expression);
    if (!named || !named->name.root.isIdentifier()) return;
    // The name at the offset is its root or one of the selections before its arguments
    // (`pkg.f(x)`, `obj.method(x)`): the call's result is what the context wants.
    bool held = holds(named->name.root.text());
    for (const NameModifier& suffix : named->name.suffixes) {
      if (suffix.kind() == NameModifier::Kind::Index) continue;
      if (held || suffix.kind() != NameModifier::Kind::Selected) return;
      held = holds(selectedName(suffix));
    }
    if (held) {
      found.expected = wanted;
      return;
    }
    // A call whose named formal may hold the offset: the overload is chosen by this want too.
    if (!named->name.suffixes.empty() && wants_.size() < kWants) wants_.emplace_back(&named->name, wanted);
  }

  // The associations of an aggregate (or of a qualified expression) of the type wanted.
  void associations(const List<ElementAssociation>& given, const ExpectedAt& wanted) {
    if (found.expected) return;
    // A choice of an aggregate of the type wanted: the element of that name.
    for (const ElementAssociation& association : given)
      for (const Choice& choice : association.choices()) {
        const std::string_view name = choiceSimpleName(choice);
        if (name.empty() || !holds(name)) continue;
        found.expected = wanted;
        found.expected->choice = true;
        return;
      }
    // A parenthesised expression wants what the context wants.
    if (given.size() == 1 && !given[0].choiceList) {
      expect(given[0].value, wanted);
      return;
    }
    // A value of the aggregate wants its element's type.
    if (wanted.within.size() >= kAggregateDepth) return;
    ExpectedAt inner = wanted;
    inner.within.emplace_back();
    std::size_t position = 0;
    for (const ElementAssociation& association : given) {
      AggregateStep& step = inner.within.back();
      step = AggregateStep{};
      if (association.choiceList) {
        step.named = true;
        if (association.choiceList->size() == 1) step.element = choiceSimpleName((*association.choiceList)[0]);
      } else {
        step.position = position++;
      }
      expect(association.value, inner);
      if (found.expected) return;
    }
  }

  // The wants of the calls that the walk passed, each the whole of an expression; a few suffice,
  // as only those around the offset are looked up.
  std::vector<std::pair<const Name*, ExpectedAt>> wants_;
  static constexpr std::size_t kWants = 64;

  // Aggregates nested in aggregates looked into, at most.
  static constexpr std::size_t kAggregateDepth = 16;

  static ExpectedAt targetOf(const AssignmentTarget& target) {
    const auto* named = std::get_if<NamedTarget>(&target);
    if (!named) return {};
    return ExpectedAt{nullptr, &named->targetObject, nullptr, false};
  }

  // The names written before `name` from `start`, the offset where its selected name begins,
  // nearest first: what the tree keeps of a two-part name is its last.
  std::vector<std::string_view> writtenPrefix(std::size_t start, std::string_view name) const {
    std::vector<std::string_view> names;
    if (name.data() < text_.data() || name.data() > text_.data() + text_.size()) return names;
    const auto end = static_cast<std::size_t>(name.data() - text_.data());
    if (start >= end) return names;
    std::string_view prefix = text_.substr(start, end - start);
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

  // The identifier a selection names; empty for any other suffix.
  static std::string_view selectedName(const NameModifier& suffix) {
    return suffix.visit([](const auto& alternative) -> std::string_view {
      if constexpr (std::is_same_v<std::decay_t<decltype(alternative)>, NameModifierSelected>)
        return alternative.selectedRoot.isIdentifier() ? alternative.selectedRoot.text() : std::string_view();
      return {};
    });
  }

  static bool isAll(std::string_view word) {
    return word.size() == 3 && (word[0] | 0x20) == 'a' && (word[1] | 0x20) == 'l' && (word[2] | 0x20) == 'l';
  }

  // The own names of the declarations that repeat theirs after "end", and of subprogram
  // declarations; nothing of any other value.
  template <class T>
  void ownNames(const T&) {}
  void ownNames(const DesignUnit& v) { unit_ = &v; }
  void ownNames(const Entity& v) { unitNames(v.entityName.value, v.entityEndName); }
  void ownNames(const Architecture& v) { unitNames(v.archName.value, v.archEndName); }
  void ownNames(const Package& v) { unitNames(v.packageName.value, v.packageEndName); }
  void ownNames(const PackageBody& v) { unitNames(v.packageBodyName.value, v.packageBodyEndName); }
  void ownNames(const Configuration& v) { unitNames(v.configurationName, v.configurationEndName); }
  void ownNames(const ComponentDecl& v) {
    const bool head = holds(v.componentDeclName);
    if (head || holds(v.componentEndName.name))
      found.ownName = OwnNameAt{OwnNameOf::Component, !head, nullptr, &v, itemStart_};
  }
  void ownNames(const TypeDecl& v) {
    if (v.protectedPart == ProtectedPart::Body) ownName(v.protectedEndName.name, OwnNameOf::ProtectedBody, true);
  }
  void ownNames(const FunctionDecl& v) {
    const auto* identifier = std::get_if<StdFunction>(&v.name);
    if (identifier) ownName(identifier->identifier, OwnNameOf::Subprogram, false);
  }
  void ownNames(const FunctionBody& v) { ownName(v.functionEndName.name, OwnNameOf::Subprogram, true); }
  void ownNames(const ProcedureDecl& v) { ownName(v.name, OwnNameOf::Subprogram, false); }
  void ownNames(const ProcedureDef& v) { ownName(v.procedureEndName.name, OwnNameOf::Subprogram, true); }

  void unitNames(std::string_view head, const EndName& end) {
    ownName(head, OwnNameOf::DesignUnit, false);
    ownName(end.name, OwnNameOf::DesignUnit, true);
  }
  void ownName(std::string_view name, OwnNameOf of, bool atEnd) {
    if (holds(name)) found.ownName = OwnNameAt{of, atEnd, of == OwnNameOf::DesignUnit ? unit_ : nullptr};
  }

  bool holds(std::string_view word) const {
    if (word.empty() || word.data() < text_.data() || word.data() > text_.data() + text_.size()) return false;
    const auto begin = static_cast<std::size_t>(word.data() - text_.data());
    return begin <= offset_ && offset_ <= begin + word.size();
  }

  // Calls whose result's want is followed outwards, at most.
  static constexpr std::size_t kContextDepth = 4;

  // The want of the call `v` itself, where the walk passed its expression.
  std::shared_ptr<const ExpectedAt> contextOf(const Name& v) const {
    for (const auto& [name, wanted] : wants_) {
      if (name != &v) continue;
      std::size_t depth = 0;
      for (const ExpectedAt* outer = &wanted; outer->call && outer->call->context; outer = outer->call->context.get())
        ++depth;
      if (depth >= kContextDepth) return nullptr;
      return std::make_shared<const ExpectedAt>(wanted);
    }
    return nullptr;
  }

  void formals(const PortMap& arguments, std::string_view subprogram, std::vector<std::string_view> qualifiers,
               bool procedure, const Name* call = nullptr) {
    for (const NamedAssociation& association : arguments.namedAssociations) {
      if (!holds(association.formal.value.objectName)) continue;
      found.formal =
          CallFormalAt{association.formal.value.objectName, subprogram, std::move(qualifiers), arguments, procedure};
      for (const auto& [name, wanted] : wants_)
        if (name == call) found.formal->expected = wanted;
      return;
    }
  }

  // Whether `actual` is a name whose last part holds the offset (`f`, `work.pkg.f`).
  // The formal of the instantiation's generic map whose actual is the name at the offset.
  void unitGenericActual(const PortMap* map) {
    if (!map) return;
    for (const NamedAssociation& association : map->namedAssociations)
      if (namesAt(association.actual)) {
        found.unitGenericMap = map;
        found.actualFormal = association.formal.value.objectName;
      }
  }

  bool namesAt(const Expression* actual) const {
    const auto* named = actual ? std::get_if<NameExpr>(actual) : nullptr;
    if (!named) return false;
    if (named->name.suffixes.empty()) return holds(named->name.root.text());
    return holds(selectedName(named->name.suffixes.back()));
  }

  // The names before the selected name that holds the offset: `root` and the selections after it.
  void selectedBefore(std::string_view root, const std::vector<std::string_view>& selections) {
    found.selectedPrefix.assign(selections.rbegin(), selections.rend());
    found.selectedPrefix.push_back(root);
  }

  // A call's named formals, and an element selected after an index or a call.
  void name(const Name& v) {
    if (!v.root.isIdentifier()) return;
    std::vector<std::string_view> selected;  // the selections before the first index, in order
    ElementAfterCall after{v.root.text(), {}, {}};
    bool indexed = false;
    for (const NameModifier& suffix : v.suffixes) {
      switch (suffix.kind()) {
        case NameModifier::Kind::Selected: {
          const std::string_view element = selectedName(suffix);
          if (indexed && holds(element)) {
            after.element = element;
            found.element = std::move(after);
            return;
          }
          if (!indexed && holds(element)) selectedBefore(v.root.text(), selected);
          after.steps.push_back(PrefixStep{false, element});
          // What `.all` designates is selected from as from an index's element.
          if (isAll(element)) {
            indexed = true;
            break;
          }
          if (!indexed) selected.push_back(element);
          break;
        }
        case NameModifier::Kind::Index: {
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
              if constexpr (std::is_same_v<std::decay_t<decltype(alternative)>, NameModifierIndex>) {
                arguments(alternative.arguments, EnclosingCall{called, !selected.empty(), false, alternative.arguments,
                                                               nullptr, qualifiers, contextOf(v)});
                formals(alternative.arguments, called, std::move(qualifiers), false, &v);
              }
            });
            if (done()) return;
          }
          indexed = true;
          after.steps.push_back(PrefixStep{true, {}});
          break;
        }
        case NameModifier::Kind::Attribute:
          if (&suffix == &v.suffixes[0]) typeAttributeArgument(v);
          return;
        default: return;  // a slice: what follows is not an element of a record
      }
    }
  }

  // Of the attributes of a type written `T'attr(X)`, those whose argument is a value of T.
  static bool takesValueOfPrefix(std::string_view attribute) {
    static constexpr std::string_view kNames[] = {"pos", "succ", "pred", "leftof", "rightof", "image"};
    return std::any_of(std::begin(kNames), std::end(kNames), [&](std::string_view name) {
      return attribute.size() == name.size() && std::equal(name.begin(), name.end(), attribute.begin(), [](char a, char b) {
               return a == (b | 0x20);
             });
    });
  }

  // `a_t'pos(IDLE)`: the argument, read as the attribute's own or as the index after it, wants the
  // prefix's type.
  void typeAttributeArgument(const Name& v) {
    const Expression* argument = nullptr;
    bool takes = false;
    v.suffixes[0].visit([&](const auto& alternative) {
      if constexpr (std::is_same_v<std::decay_t<decltype(alternative)>, NameModifierAttribute>) {
        takes = takesValueOfPrefix(alternative.attributeName);
        argument = alternative.attributeArgument;
      }
    });
    if (!takes) return;
    if (!argument && v.suffixes.size() > 1)
      v.suffixes[1].visit([&](const auto& alternative) {
        if constexpr (std::is_same_v<std::decay_t<decltype(alternative)>, NameModifierIndex>)
          if (alternative.arguments.positionalActuals.size() == 1 && alternative.arguments.namedAssociations.empty())
            argument = alternative.arguments.positionalActuals[0];
      });
    ExpectedAt wanted;
    wanted.attributePrefix = v.root.text();
    expect(argument, wanted);
  }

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
        if (!indexed && holds(member->memberName)) {
          std::vector<std::string_view> before;
          for (const PrefixStep& step : after.steps) before.push_back(step.element);
          selectedBefore(v.objectName, before);
        }
        after.steps.push_back(PrefixStep{false, member->memberName});
        if (isAll(member->memberName)) indexed = true;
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

NameAtOffset nameAtOffset(const parser::ParseResult& parse, std::size_t offset, std::uint64_t* visited) {
  if (!parse.text) return {};
  OffsetWalk walk(*parse.text, offset, visited);
  walk.value(parse.designFile);
  return std::move(walk.found);
}

NameAtOffset nameAtOffset(const parser::ParseResult& parse, std::size_t offset, const NameWalkFrom& from) {
  if (!parse.text) return {};
  OffsetWalk walk(*parse.text, offset, nullptr);
  std::visit(
      [&](const auto& node) {
        using Node = std::decay_t<decltype(node)>;
        if constexpr (std::is_same_v<Node, std::monostate>) walk.value(parse.designFile);
        else if constexpr (std::is_pointer_v<Node>) walk.value(*node);
        else walk.value(node);
      },
      from);
  return std::move(walk.found);
}

std::optional<std::size_t> parseOffsetOf(const parser::ParseResult& parse, const RequestLocation& request) {
  const text::LineIndex& lines = parse.lines();
  auto line = lines.line(request.line);
  if (!line) return std::nullopt;
  return static_cast<std::size_t>(line->data() - lines.text().data()) +
         text::offsetAfterCodePoints(*line, 0, std::max<int64_t>(request.column, 0));
}

}  // namespace corvane::services

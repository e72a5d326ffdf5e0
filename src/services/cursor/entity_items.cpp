/*
 * Gives each declarative item of an entity a span, worked out from where its first name lies in
 * the parse's text. The names are views into that text, so subtracting pointers yields an offset,
 * which a running parser state turns into line and column. Each item's start also closes the item
 * before it. The finished table is handed to the parse under the address of the entity's part, so
 * different entities have different tables.
 */
#include "services/cursor/entity_items.h"

#include <memory>
#include <string_view>
#include <type_traits>
#include <variant>

#include "parser/kernel/state.h"
#include "services/symbols/function_designator.h"

namespace corvane::services {
namespace {

using namespace syntax;

// One name stands for the whole declaration: `signal a, b : bit;` is placed at `a`.
std::string_view firstName(const List<std::string_view>& names) {
  return names.empty() ? std::string_view{} : names.front();
}

// The view of the item's first name; none for a use clause, which has a place of its own.
std::string_view firstNameOf(const EntityDecl& item) {
  // The result has to stay a view into the source; a copied string would have an address unrelated
  // to the text, and entityItems would reject it or misplace the item.
  return std::visit(
      [](const auto& declaration) -> std::string_view {
        using D = std::decay_t<decltype(declaration)>;
        if constexpr (std::is_same_v<D, SignalDecl>) return firstName(declaration.signalNames);
        else if constexpr (std::is_same_v<D, ConstantDecl>) return firstName(declaration.constantNames);
        else if constexpr (std::is_same_v<D, FunctionDef>) return functionDesignator(declaration.specification.name);
        else if constexpr (std::is_same_v<D, ProcedureDef>) return declaration.specification.name;
        else if constexpr (std::is_same_v<D, TypeDecl>) return declaration.typeName;
        else if constexpr (std::is_same_v<D, SubTypeDecl>) return declaration.subtypeName;
        else if constexpr (std::is_same_v<D, AliasDecl>) return declaration.aliasName;
        else if constexpr (std::is_same_v<D, FileDecl>) return declaration.fileName;
        else if constexpr (std::is_same_v<D, AttributeDecl>) return declaration.attributeDeclName;
        else if constexpr (std::is_same_v<D, AttributeSpec>) return declaration.specAttributeName;
        else return {};
      },
      static_cast<const EntityDecl::variant&>(item));
}

}  // namespace

std::shared_ptr<const EntityItems> entityItems(const parser::ParseResult& parse, const Entity& entity) {
  return std::static_pointer_cast<const EntityItems>(parse.derived(&entity.entityDecls, [&] {
    auto kept = std::make_shared<EntityItems>();
    const std::string_view text = *parse.text;
    const Spanned<List<EntityDecl>>& part = entity.entityDecls;
    // The places are counted on from the part's start, once over its text, as the parser counts.
    parser::State count{part.start.offset, part.start.line, part.start.col};
    // An item without a usable name takes this value, so a first item of that kind starts where
    // the part does.
    SourcePos at = part.start;
    for (const EntityDecl& item : part.value) {
      if (const auto* clauses = std::get_if<UseClauses>(&item); clauses && !clauses->empty()) {
        at = clauses->front().start;
      } else if (const std::string_view name = firstNameOf(item);
                 !name.empty() && name.data() >= text.data() + count.off &&
                 name.data() + name.size() <= text.data() + text.size()) {
        // Counting resumes at the last name placed, not at the part's start. The condition above
        // rules out a name before count.off, for which this unsigned subtraction would wrap
        // around. A use clause leaves the count where it was; the next name simply advances over
        // the clause too.
        parser::advance(count, text, static_cast<uint32_t>(name.data() - text.data()) - count.off);
        at = SourcePos{count.off, count.line, count.col};
      }
      // A name that is no view into the text further on (none should be) keeps the previous place.
      if (!kept->spanned.empty()) kept->spanned.back().end = at;
      // The end is provisional: the next item moves it to its own start, and the last item keeps
      // the part's end.
      kept->spanned.push_back(Spanned<EntityDecl>{at, part.end, item});
    }
    // Built only after the vector has stopped growing, because push_back may move the elements
    // this pointer refers to.
    kept->items = List<Spanned<EntityDecl>>{kept->spanned.data(), static_cast<uint32_t>(kept->spanned.size())};
    return std::shared_ptr<const void>(std::shared_ptr<const EntityItems>(std::move(kept)));
  }));
}

}  // namespace corvane::services

#include "services/denotation/scopes/statement_chain.h"

#include <memory>

namespace corvane::services {

bool statementsStandInTurn(const parser::ParseResult& parse,
                           const syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& statements) {
  auto inTurn = [&] {
    for (const auto* statement = statements.begin(); statement != statements.end(); ++statement) {
      if (statement->start.offset > statement->end.offset) return false;
      if (statement + 1 != statements.end() && statement->end.offset > (statement + 1)->start.offset) return false;
    }
    return true;
  };
  // A single statement is read at once; a walk gives one alone out of a longer list, whose first it
  // may be, so only a longer list is kept, told apart by its first statement's end: the address of
  // no node of the tree, nor of a list, by which the parse's other tables are told apart.
  if (statements.size() < 2) return inTurn();
  return *std::static_pointer_cast<const bool>(
      parse.derived(&statements.front().end, [&] { return std::make_shared<const bool>(inTurn()); }));
}

}  // namespace corvane::services

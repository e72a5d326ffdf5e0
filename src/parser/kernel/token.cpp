#include "parser/kernel/token.h"

namespace corvane::parser {

// Interns the text, then fills the token from the interned item's record.
Token makeToken(std::string_view text) {
  ItemId id = internToken(text);
  const ItemInfo& info = itemInfo(id);
  return Token{id, info.text, info.codePoints};
}

}  // namespace corvane::parser

#include "parser/expressions/name_at.h"

#include "parser/expressions/name_suffixes.h"
#include "parser/expressions/signature.h"

namespace corvane::parser {

std::optional<syntax::Name> readNameAt(std::string_view text, uint32_t offset, syntax::Arena& arena,
                                       const syntax::Signature** signature) {
  if (offset >= text.size()) return std::nullopt;
  // Read from the name on: nothing before it matters, and its views are still views of `text`.
  Parser p(text.substr(offset), &arena);
  // No error detail is wanted: a name that does not read cleanly answers nothing.
  p.quiet = true;
  syntax::Name name;
  try {
    if (!isOk(parseName(p, name))) return std::nullopt;
    if (signature) {
      *signature = nullptr;
      if (!isOk(parseSignature(p, *signature))) *signature = nullptr;
    }
  } catch (const QuietPassAbandoned&) {
    return std::nullopt;
  }
  return name;
}

}  // namespace corvane::parser

/*
 * Reads which instances a component specification covers and which component they use, reporting
 * absent parts through an empty Opt while the outcome stays a success.
 */
#include "parser/declarations/component_specification.h"

#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {

Outcome parseInstantiationList(Parser& p, syntax::Opt<syntax::List<std::string_view>>& labels) {
  labels = {};
  syntax::List<std::string_view> named{};
  bool isLabel = false;
  Outcome r = alt(
      p, [](Parser& q) { return reservedKw(q, Kw::All); }, [](Parser& q) { return reservedKw(q, Kw::Others); },
      [&](Parser& q) {
        Outcome list = parseIdentifierList(q, named);
        isLabel = isOk(list);
        return list;
      });
  // The words "all" and "others" succeed too, so success alone does not prove labels: "u1, u2"
  // gives two labels, "all" leaves the Opt absent.
  if (isOk(r) && isLabel) labels = named;
  return r;
}

Outcome parseOptionalComponentName(Parser& p, syntax::Opt<std::string_view>& name) {
  name = {};
  Seq seq(p);
  bool colon = false;
  if (!seq(optional(p, [](Parser& q) { return symbol(q, Tok::Colon); }, &colon))) return seq.fail();
  if (!colon) return seq.ok();
  std::string_view component;  // a component declared in a package may be named through it
  if (!seq(parseSelectedIdentifier(p, component))) return seq.fail();
  // Set only after the whole name was read, so a failure after ":" leaves it absent.
  name = component;
  return seq.ok();
}

}  // namespace corvane::parser

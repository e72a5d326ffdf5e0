/*
 * Tells the skip over a broken unit header where to give up: at a ";" or at one of the reserved
 * words in the table.
 */
#include "parser/recovery/unit_header.h"

#include <array>

#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {
namespace {

constexpr std::array kNoUnitHeaderWords = {Kw::End,           Kw::Entity,  Kw::Architecture, Kw::Package,
                                           Kw::Configuration, Kw::Context, Kw::Library,      Kw::Use};

}  // namespace

Outcome unitHeaderCannotGoOn(Parser& p) {
  return alt(
      p, [](Parser& q) { return symbol(q, Tok::Semicolon); },
      [](Parser& q) {
        // `keywordChoice` reports which word matched, but only the outcome counts here.
        size_t chosen = 0;
        return keywordChoice(q, kNoUnitHeaderWords, chosen);
      });
}

}  // namespace corvane::parser

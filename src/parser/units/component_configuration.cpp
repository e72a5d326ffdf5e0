/*
 * Reads configuration items, which nest: an item may hold a body, and a body holds further items.
 * An item with a component name takes its binding directly; one with only a label goes through
 * parseBlockConfigurationBody, which counts what it reads to tell a lone binding from a real
 * nested block. That verdict decides whether the item reaches the tree. Everything else is still
 * parsed in full, so that its syntax is checked and the input stands after it.
 */
#include "parser/units/component_configuration.h"

#include "parser/declarations/component_specification.h"
#include "parser/declarations/use_binding.h"
#include "parser/declarations/use_clause.h"
#include "parser/expressions/expression.h"
#include "parser/expressions/ranges.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {
namespace {

constexpr Kw kEntityAspectWords[] = {Kw::Entity, Kw::Configuration, Kw::Open};

// Whether "use" and the first word of an entity aspect stand here; consumes nothing. A use
// clause never begins so: the three words are reserved.
Outcome bindingAhead(Parser& p) {
  // Both wrappers are needed. lookAhead gives the input back when the two words match; attempt
  // gives it back when only the first does, as in "use work.pkg.all;", where "use" is read before
  // "work" turns out to be no aspect word.
  return attempt(p, [](Parser& q) {
    return lookAhead(q, [](Parser& r) {
      Seq seq(r);
      size_t chosen = 0;
      if (!seq(reservedKw(r, Kw::Use)) || !seq(keywordChoice(r, kEntityAspectWords, chosen))) return seq.fail();
      return seq.ok();
    });
  });
}

// A "use" binding and its ";" among the use clauses of a block configuration's body.
Outcome parseBodyBinding(Parser& p, const syntax::ConfigurationTarget*& binding) {
  Seq seq(p);
  // The look-ahead comes first so that an ordinary use clause fails here without consuming and the
  // next alternative can read it. Once it succeeds, a fault in the binding is a consumed failure.
  if (!seq(bindingAhead(p)) || !seq(parseUseBindingIndication(p, binding)) || !seq(symbol(p, Tok::Semicolon)))
    return seq.fail();
  return seq.ok();
}

// "(" generate specification ")": a discrete range, an expression or an alternative label.
Outcome parseGenerateSpecification(Parser& p) {
  Seq seq(p);
  const syntax::Expression* left = nullptr;
  if (!seq(symbol(p, Tok::LParen))) return seq.fail();
  // parseRange continues after a left bound that is already read, so it needs that bound and the
  // state where it began. In "(3 downto 0)" the expression takes 3 and the range the rest; in
  // "(2)" there is no range.
  const State leftStart = p.s;
  if (!seq(parseExpression(p, left))) return seq.fail();
  syntax::Range range;
  if (!seq(optional(p, [&](Parser& q) { return parseRange(q, leftStart, left, range); }))) return seq.fail();
  if (!seq(symbol(p, Tok::RParen))) return seq.fail();
  return seq.ok();
}

Outcome parseEndFor(Parser& p) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::End)) || !seq(reservedKw(p, Kw::For))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseUnkeptUseClause(Parser& p) {
  Seq seq(p);
  syntax::UseClauses unkept;
  if (!seq(parseUseKeywordClause(p, unkept)) || !seq(symbol(p, Tok::Semicolon))) return seq.fail();
  return seq.ok();
}

Outcome parseBlockConfigurationBody(Parser& p, bool bindingAllowed, std::vector<syntax::ComponentConfiguration>& kept,
                                BlockConfigurationBody& body) {
  body = BlockConfigurationBody{};
  // `parts` counts the clauses, bindings and items read; `bound` tells whether the last of them
  // was a binding. Together they decide `plain` below.
  unsigned parts = 0;
  bool bound = false;
  Seq seq(p);
  const Outcome uses = many(p, [&](Parser& q) {
    if (!bindingAllowed) return parseUnkeptUseClause(q);
    const syntax::ConfigurationTarget* binding = nullptr;
    // Kept apart from `binding`, since a binding that was read may still leave a null target, as
    // "open" does.
    bool isBinding = false;
    const Outcome r = alt(
        q,
        [&](Parser& s) {
          const Outcome b = parseBodyBinding(s, binding);
          isBinding = isOk(b);
          return b;
        },
        parseUnkeptUseClause);
    if (isOk(r)) {
      ++parts;
      bound = isBinding;
      // A use clause after a binding overwrites the target with null; this loses nothing, because
      // two parts already make the body not plain.
      body.binding = binding;
    }
    return r;
  });
  if (!seq(uses)) return seq.fail();
  const Outcome items = many(p, [&](Parser& q) {
    syntax::Opt<syntax::ComponentConfiguration> item;
    const Outcome r = parseConfigurationItem(q, item);
    if (isOk(r)) {
      // An item counts even when it comes back absent, so a nested block that is not kept still
      // makes the body not plain.
      ++parts;
      bound = false;
      if (item) kept.push_back(*item);
    }
    return r;
  });
  if (!seq(items) || !seq(parseEndFor(p))) return seq.fail();
  // An empty body has 0 parts and is plain. "use entity work.e;" alone gives 1 part with `bound`
  // set: plain. "use work.p.all;" alone gives 1 part without it: not plain. A binding followed by
  // an item gives 2: not plain.
  body.plain = parts == 0 || (parts == 1 && bound);
  if (!body.plain) body.binding = nullptr;
  return seq.ok();
}

Outcome parseConfigurationItem(Parser& p, syntax::Opt<syntax::ComponentConfiguration>& out) {
  out = {};
  // Items recurse, directly and through the body, so the depth is checked before any input is
  // read.
  NestingGuard guard(p);
  if (guard.tooDeep()) return guard.fail();
  syntax::ComponentConfiguration item{};
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::For)) || !seq(parseInstantiationList(p, item.instantiationLabels)) ||
      !seq(parseOptionalComponentName(p, item.componentName)))
    return seq.fail();
  bool keep = true;
  // The component name selects the form. Here "end" "for" is read explicitly; in the other branch
  // the body parser has already read it.
  if (item.componentName) {
    // The block configuration of the bound entity's architecture is not kept.
    syntax::Opt<syntax::ComponentConfiguration> unkept;
    if (!seq(parseUseBinding(p, item.binding)) ||
        !seq(optional(p, [&](Parser& q) { return parseConfigurationItem(q, unkept); })) || !seq(parseEndFor(p)))
      return seq.fail();
  } else {
    bool generateSpecification = false;
    if (!seq(optional(p, parseGenerateSpecification, &generateSpecification))) return seq.fail();
    std::vector<syntax::ComponentConfiguration> unkept;
    BlockConfigurationBody body;
    if (!seq(parseBlockConfigurationBody(p, !generateSpecification, unkept, body))) return seq.fail();
    // A generate specification rules the item out even with an empty body: "for g (1) end for;" is
    // plain but not kept.
    keep = !generateSpecification && body.plain;
    item.binding = body.binding;
  }
  if (!seq(symbol(p, Tok::Semicolon))) return seq.fail();
  // Set only after the ";", so a failed item leaves `out` absent.
  if (keep) out = item;
  return seq.ok();
}

}  // namespace corvane::parser

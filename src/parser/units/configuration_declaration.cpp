/*
 * Reads a configuration declaration as one chain from its keyword to the closing name. The names
 * and the block configuration go into the node, while the declarations before the block are parsed
 * into locals and dropped. The chain stops at the first part that fails, with the fields read so
 * far already set.
 */
#include "parser/units/configuration_declaration.h"
#include "parser/declarations/attribute_specification.h"
#include "parser/declarations/group_declaration.h"
#include "parser/kernel/unhinted.h"
#include "parser/lexical/closing_name.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/units/block_configuration.h"
#include "parser/units/component_configuration.h"

namespace corvane::parser {
namespace {

// An attribute specification among them, where the word "attribute" stands.
Outcome parseConfigurationAttributeSpecification(Parser& p) {
  // The keyword is tested before anything is read, so where it does not stand the alternatives go
  // on to a group declaration.
  if (!atKeyword(p, Kw::Attribute)) return failWithoutTrace(p);
  std::string_view designator;
  syntax::AttributeSpec dropped{};
  Seq seq(p);
  // The head reads the designator and the second call the rest, so they must run in this order;
  // both results are discarded.
  if (!seq(parseAttributeSpecificationHead(p, designator)) || !seq(parseAttributeSpecification(p, dropped)))
    return seq.fail();
  return seq.ok();
}

// The declarations before the block configuration (use clauses, attribute specifications and
// groups), each with its ";", not kept.
Outcome parseConfigurationUseClauses(Parser& p) {
  // The loop ends without error at a word that begins none of the three, such as the "for" of the
  // block configuration.
  return many(p, [](Parser& q) {
    return alt(q, parseUnkeptUseClause, parseConfigurationAttributeSpecification, parseGroupDeclaration);
  });
}

}  // namespace

Outcome parseConfigurationDeclaration(Parser& p, syntax::Configuration& out) {
  // Emptied first, so that no field survives from an earlier use of the node.
  out = syntax::Configuration{};
  Seq seq(p);
  // The ";" before "end" closes the block configuration, whose own parser stops after "end for".
  if (!seq(reservedKw(p, Kw::Configuration)) || !seq(parseIdentifier(p, out.configurationName)) ||
      !seq(reservedKw(p, Kw::Of)) || !seq(parseIdentifier(p, out.configurationEntity)) ||
      !seq(reservedKw(p, Kw::Is)) || !seq(parseConfigurationUseClauses(p)) ||
      !seq(parseBlockConfiguration(p, out.configurationBlock)) ||
      !seq(symbol(p, Tok::Semicolon)) || !seq(reservedKw(p, Kw::End)) || !seq(optionalKw(p, Kw::Configuration)) ||
      !seq(parseClosingNameOf(p, out.configurationName, &out.configurationEndName)))
    return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser

/*
 * Reads the four optional parts of a block header in their fixed order, each clause before its map
 * aspect, and stops at the first that fails.
 */
#include "parser/declarations/block_header.h"

#include "parser/declarations/generic_clause.h"
#include "parser/declarations/port_clause.h"
#include "parser/expressions/map_aspects.h"

namespace corvane::parser {

Outcome parseBlockHeader(Parser& p, syntax::BlockHeader& out) {
  out = syntax::BlockHeader{};
  syntax::Opt<const syntax::PortMap*> genericMap;
  Seq seq(p);
  if (!seq(parseGenericClause(p, out.headerGenerics)) || !seq(parseBlockGenericMapAspect(p, genericMap)) ||
      !seq(parsePortClause(p, out.headerPorts)) || !seq(parseBlockPortMapAspect(p, out.headerPortMap)))
    return seq.fail();
  // An absent generic map becomes a null pointer in the node.
  out.headerGenericMap = genericMap.valueOr(nullptr);
  return seq.ok();
}

}  // namespace corvane::parser

#pragma once

#include "parser/kernel/parser.h"
#include "syntax/names.h"
#include "syntax/opt.h"

namespace corvane::parser {

// "port" "map" "(" association list ")". Fails empty only without "port"; committed after it. An
// empty list is recorded and read as empty.
Outcome parseRequiredPortMapAspect(Parser& p, syntax::PortMap& out);

// The port map aspect where it may be missing: `out` stays null (nothing read, "port" hinted).
Outcome parsePortMapAspect(Parser& p, const syntax::PortMap*& out);
// The same followed by its own ";" (block headers); no ";" is read without the aspect.
Outcome parseBlockPortMapAspect(Parser& p, const syntax::PortMap*& out);
// The port map of a binding indication, read with the association list of names.
Outcome parseBindingPortMapAspect(Parser& p, const syntax::PortMap*& out);

// What stands between a generic map's parentheses: the box "<>" (null) or an association list.
// Fails without consuming where neither begins.
Outcome parseGenericAssociationList(Parser& p, const syntax::PortMap*& out);

// "generic" "map" "(" generic association list ")". Fails empty only without "generic". An empty
// list is recorded and read as empty.
Outcome parseRequiredGenericMapAspect(Parser& p, const syntax::PortMap*& out);

// The generic map aspect where it may be missing: absent, or present holding the box (null) or
// the association list.
Outcome parseGenericMapAspect(Parser& p, syntax::Opt<const syntax::PortMap*>& out);
// The same followed by its own ";" (block headers).
Outcome parseBlockGenericMapAspect(Parser& p, syntax::Opt<const syntax::PortMap*>& out);

}  // namespace corvane::parser

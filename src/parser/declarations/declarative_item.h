#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarative_items.h"
#include "syntax/opt.h"

namespace corvane::parser {

// One declarative item of each kind of declarative part, read by one ordered choice over the
// kinds of declaration that part allows. A kind the part does not allow begins no item there.
// Every choice first tries the declarations the tree keeps nothing of (see
// parseUnkeptDeclaration). The declarations that recover by themselves do so with the part's
// stop set, and a declaration they recovered from leaves `out` unset; subprograms, use clauses
// and configuration specifications do not recover, and the item reads the ";" after them. Each
// fails without consuming, with the merged error of all its kinds, when none begins here.

// An architecture body, a block or a generate body: "signal", "constant", "component", a function
// or a procedure, "type", "subtype", "alias", "file", an attribute declaration, an attribute
// specification, ["shared"] "variable", a configuration specification ("for" ...) or a use
// clause; also a disconnection specification and a PSL declaration, read and not kept. Stop set:
// "begin signal constant component type subtype alias file".
Outcome parseArchitectureDeclarativeItem(Parser& p, syntax::Opt<syntax::ArchDecl>& out);

// An entity: "signal", "constant", a function or a procedure, "type", "subtype", "alias", "file",
// an attribute declaration ("attribute" name ":"), an attribute specification ("attribute"
// designator "of") or a use clause; also, only where their first word stands, a disconnection
// specification and a shared variable, read and not kept. Stop set: "end signal constant
// function type subtype alias file".
Outcome parseEntityDeclarativeItem(Parser& p, syntax::Opt<syntax::EntityDecl>& out);

// A process, a subprogram body or a protected type: ["shared"] "variable", "constant", "type",
// "subtype", "alias", "file", a function or a procedure, or an attribute specification
// (recovering after "attribute" designator "of"); also an attribute declaration (its head
// backtracks after "attribute" and a name) and a use clause, read and not kept. Stop set: "begin
// variable constant type subtype alias file".
Outcome parseProcessDeclarativeItem(Parser& p, syntax::Opt<syntax::ProcessDecl>& out);

// A package body: a function or a procedure, "type", "constant", "subtype", "alias", an attribute
// declaration, an attribute specification, "signal", "file" or ["shared"] "variable"; also a use
// clause, read and not kept. Stop set: "end constant component type subtype".
Outcome parsePackageBodyDeclarativeItem(Parser& p, syntax::Opt<syntax::PackageBodyDecl>& out);

// A package declaration: a function or a procedure specification, "component", "constant", "type",
// "subtype", "alias", an attribute declaration, an attribute specification, "signal", "file",
// ["shared"] "variable" or a use clause; also a disconnection specification, read and not kept.
// The recovering kinds record a syntax error after their first word (after the head, for the
// attributes), skip to their ";" (component: its closer) or to a word of the stop set "end
// constant component type subtype", and yield an absent item. Needs the parser's arena.
Outcome parsePackageDeclarativeItem(Parser& p, syntax::Opt<syntax::PackageDecl>& out);

// The same item of the family `Item`'s part read by trying every kind in turn, as the parts
// above do in effect; they try only the kinds the next byte can begin. For the check that the
// two read alike.
template <class Item>
Outcome parseDeclarativeItemTryingEveryKind(Parser& p, syntax::Opt<Item>& out);

}  // namespace corvane::parser

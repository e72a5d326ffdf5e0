/*
 * Parses the subtype, signal, variable, constant and file declarations. Each public function gives
 * recoverDeclaration its keyword, the caller's stop set and a body that fills the node, so the
 * bodies begin after the keyword and hold no recovery of their own. Variables and constants share
 * one body, and the two variable functions differ only in whether "shared" is required.
 */
#include "parser/declarations/object_declarations.h"

#include <string_view>
#include <vector>

#include "parser/lexical/keyword_parsers.h"
#include "parser/declarations/default_value.h"
#include "parser/declarations/file_open_information.h"
#include "parser/recovery/recovered_declaration.h"
#include "parser/declarations/subtype_indication.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

Outcome colon(Parser& p) { return symbol(p, Tok::Colon); }

// names ":" subtype_indication [":=" expression]: the body of variable and constant declarations.
Outcome parseObjectBody(Parser& p, syntax::List<std::string_view>& names, syntax::Type& subtype,
                    const syntax::Expression*& value) {
  // The output references point into the caller's node and are filled step by step, so after a
  // failure some of them may already be set.
  Seq seq(p);
  if (!seq(parseIdentifierList(p, names))) return seq.fail();
  if (!seq(colon(p))) return seq.fail();
  if (!seq(parseResolvableSubtypeIndication(p, SubtypeEnd::Object, subtype))) return seq.fail();
  // The value is optional for constants as well as variables, so "constant c : integer" passes
  // this body with no value.
  if (!seq(parseDefaultValue(p, value))) return seq.fail();
  return seq.ok();
}

// The signal kind of a guarded signal, "bus" or "register", which the tree does not keep.
Outcome parseOptionalSignalKind(Parser& p) {
  // Optional as a whole: an unguarded signal has neither word, and the declaration goes on to its
  // default value.
  return optional(p, [](Parser& q) {
    return alt(q, [](Parser& r) { return reservedKw(r, Kw::Bus); }, [](Parser& r) { return reservedKw(r, Kw::Register); });
  });
}

}  // namespace

Outcome parseSubtypeDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::SubTypeDecl>& out) {
  return recoverDeclaration(p, Kw::Subtype, stop, out, [](Parser& p, syntax::SubTypeDecl& node) {
    Seq seq(p);
    if (!seq(parseIdentifier(p, node.subtypeName))) return seq.fail();
    if (!seq(reservedKw(p, Kw::Is))) return seq.fail();
    // Reads the type with the same function and the same resolution setting as a signal
    // declaration, so a change to that handling concerns both.
    if (!seq(parseResolvedSubtypeIndication(p, ResolutionName::Tried, node.subtypeIndication))) return seq.fail();
    return seq.ok();
  });
}

Outcome parseSignalDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::SignalDecl>& out) {
  return recoverDeclaration(p, Kw::Signal, stop, out, [](Parser& p, syntax::SignalDecl& node) {
    Seq seq(p);
    if (!seq(parseIdentifierList(p, node.signalNames))) return seq.fail();
    if (!seq(colon(p))) return seq.fail();
    if (!seq(parseResolvedSubtypeIndication(p, ResolutionName::Tried, node.signalType))) return seq.fail();
    // The kind must be read before the default, as in "signal s : bit bus := '0'"; in the other
    // order the default would be looked for at "bus" and missed.
    if (!seq(parseOptionalSignalKind(p))) return seq.fail();
    if (!seq(parseDefaultValue(p, node.signalDefault))) return seq.fail();
    return seq.ok();
  });
}

namespace {

// "shared", optional or required, then the variable declaration. After "shared" a missing
// "variable" is a consumed failure that nothing records.
template <class Shared>
Outcome variableDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::VariableDecl>& out, Shared&& shared) {
  // Cleared here because a failure at "shared" returns before recoverDeclaration is ever called,
  // and an old value would otherwise remain in `out`.
  out = {};
  Seq seq(p);
  if (!seq(shared(p))) return seq.fail();
  // The keyword belongs to the recovered part but "shared" does not, so recovery starts from
  // "variable".
  if (!seq(recoverDeclaration(p, Kw::Variable, stop, out, [](Parser& p, syntax::VariableDecl& node) {
        return parseObjectBody(p, node.variableNames, node.variableType, node.variableDefault);
      })))
    return seq.fail();
  return seq.ok();
}

// Passed as it is where "shared" is required, and wrapped in an optional where it is not.
Outcome sharedWord(Parser& p) { return reservedKw(p, Kw::Shared); }

}  // namespace

Outcome parseVariableDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::VariableDecl>& out) {
  // Accepts both "variable v ..." and "shared variable v ..."; the node is filled the same way for
  // both, so the caller can't tell them apart from it.
  return variableDeclaration(p, stop, out, [](Parser& p) { return optional(p, sharedWord); });
}

Outcome parseSharedVariableDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::VariableDecl>& out) {
  // Without "shared" this fails at its first step, so a plain "variable" is not read here.
  return variableDeclaration(p, stop, out, sharedWord);
}


Outcome parseConstantDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::ConstantDecl>& out) {
  return recoverDeclaration(p, Kw::Constant, stop, out, [](Parser& p, syntax::ConstantDecl& node) {
    return parseObjectBody(p, node.constantNames, node.constantType, node.constantValue);
  });
}

Outcome parseFileDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::FileDecl>& out) {
  return recoverDeclaration(p, Kw::File, stop, out, [](Parser& p, syntax::FileDecl& node) {
    Seq seq(p);
    // The tree keeps one name per file declaration: the first of a list.
    syntax::List<std::string_view> names;
    if (!seq(parseIdentifierList(p, names))) return seq.fail();
    // Relies on a successful identifier list holding at least one name. For "file a, b : text" it
    // keeps "a"; "b" is checked as syntax and then dropped.
    node.fileName = names[0];
    if (!seq(colon(p))) return seq.fail();
    if (!seq(parseSubtypeIndication(p, node.fileSubtype))) return seq.fail();
    // Stays null when the declaration ends after its subtype, which is how a file without open
    // information appears in the tree.
    if (!seq(parseFileOpenInformation(p, node.fileOpen))) return seq.fail();
    return seq.ok();
  });
}

}  // namespace corvane::parser

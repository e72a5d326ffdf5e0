#pragma once

#include "syntax/concurrent.h"
#include "syntax/declarations.h"
#include "syntax/expressions.h"

namespace corvane::parser {

// Builders of nodes one of whose parts is fixed.

// A process written without a parenthesised sensitivity list: an empty `SensitivityList`
// (not `SensitivityAll`).
inline syntax::Process mkProcess(syntax::List<syntax::Spanned<syntax::ProcessDecl>> decls,
                                 syntax::StatementList statements) {
  return syntax::Process{syntax::Sensitivity{syntax::SensitivityList{}}, decls, statements};
}

// The open information of a file declaration that names no open kind.
inline syntax::FileOptional fileOpenInfoWithoutKind(const syntax::Expression* logicalName) {
  return syntax::FileOptional{{}, logicalName};
}

// The element association "others => value".
inline syntax::ElementAssociation othersAssociation(const syntax::Expression* value) {
  // One shared choice list; static storage outlives every tree.
  static constexpr syntax::Choice kOthers[1] = {syntax::Choice{syntax::Others{}}};
  static constexpr syntax::List<syntax::Choice> kOthersList{kOthers, 1};
  return syntax::ElementAssociation{&kOthersList, value};
}

}  // namespace corvane::parser

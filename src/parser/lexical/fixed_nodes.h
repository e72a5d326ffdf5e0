#pragma once

#include "syntax/concurrent.h"
#include "syntax/declarations.h"
#include "syntax/expressions.h"

namespace corvane::parser {

// Builders of nodes one of whose parts is fixed.

// The element association "others => value".
inline syntax::ElementAssociation othersAssociation(const syntax::Expression* value) {
  // One shared choice list; static storage outlives every tree.
  static constexpr syntax::Choice kOthers[1] = {syntax::Choice{syntax::Others{}}};
  static constexpr syntax::List<syntax::Choice> kOthersList{kOthers, 1};
  return syntax::ElementAssociation{&kOthersList, value};
}

}  // namespace corvane::parser

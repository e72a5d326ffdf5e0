#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/recovery/header_recovery.h"

namespace corvane::parser {

// Where the text after a broken header of a design unit can be no more of it: a ";", an "end",
// or a word that begins a unit or a context clause.
Outcome unitHeaderCannotGoOn(Parser& p);

// The header of a design unit (its names up to and with its "is"), read so that a fault in it
// costs the unit nothing: where `header` breaks, its error is recorded, the input is skipped to
// the "is" (read) or to where `resume` matches (the unit's first item, left in the input), and
// the unit then reads on as usual, so that its own "end" closes it. Where the skip meets first
// what no header holds, the failure stands, for the recovery around the unit.
template <class Header, class Resume>
Outcome recoverUnitHeader(Parser& p, Header&& header, Resume&& resume) {
  auto is = [](Parser& q) { return reservedKw(q, Kw::Is); };
  auto stop = [&](Parser& q) { return alt(q, resume, unitHeaderCannotGoOn); };
  return recoverHeaderThrough(p, header, is, resume, stop, noResume);
}

}  // namespace corvane::parser

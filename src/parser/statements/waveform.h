#pragma once

#include "parser/kernel/parser.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// The right-hand side of a signal assignment: an optional "guarded" (accepted, not kept), an
// optional delay mechanism, and one or more elements separated by ",". Reads nothing after the
// last element. Nothing is tried as a unit: once "guarded", a delay keyword, a value, "after" or
// "," is read, a later failure is a consumed one. Where no waveform begins, the error expects
// "guarded", the delay keywords and what begins an expression.
Outcome parseWaveform(Parser& p, syntax::WaveForm& out);

// The elements of a waveform alone, without "guarded" or a delay mechanism: the waveforms after
// the first of a conditional or selected assignment, whose options stand once, before the first.
Outcome parseWaveformElements(Parser& p, syntax::WaveForm& out);

// value ["after" time [unit name]]. The unit name written after a time expression (as in
// "t_clk ns") is read so that the element ends where the text does, but the tree keeps only the
// time.
Outcome parseWaveformElement(Parser& p, syntax::WaveFormElement& out);

}  // namespace corvane::parser

#pragma once

#include "parser/kernel/parser.h"
#include "syntax/opt.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// The optional delay mechanism at the head of a waveform: "transport", or an optional
// "reject" time and "inertial" (the rejection time is read and not kept). Never fails without
// consuming: with none of the three keywords it yields nothing and leaves them as hints. After
// "reject" the time and "inertial" are required.
Outcome parseDelayMechanism(Parser& p, syntax::Opt<syntax::DelayMechanism>& out);

}  // namespace corvane::parser

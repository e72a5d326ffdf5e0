#pragma once

// The kernel as the productions use it: the parse context, the combinators over it and the guard
// on nesting.
#include "parser/kernel/combinators.h"
#include "parser/kernel/nesting.h"
#include "parser/kernel/parse_context.h"

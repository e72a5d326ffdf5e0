#pragma once

// The whole syntax tree.
#include "syntax/arena.h"
#include "syntax/concurrent.h"
#include "syntax/declarations.h"
#include "syntax/declarative_items.h"
#include "syntax/design_units.h"
#include "syntax/expressions.h"
#include "syntax/spanned.h"
#include "syntax/interfaces.h"
#include "syntax/names.h"
#include "syntax/sequential.h"
#include "syntax/subprograms.h"
#include "syntax/types.h"

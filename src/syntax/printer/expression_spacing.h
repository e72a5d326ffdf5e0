#pragma once

namespace corvane::syntax::printer {

// How the parts of an expression are set apart: tight (`f(a,b+1)`), or spaced as code is
// written (`f(a, b + 1)`), for the texts an editor shows.
enum class ExpressionSpacing { Tight, Spaced };

}  // namespace corvane::syntax::printer

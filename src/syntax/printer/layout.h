#pragma once

#include <string>

#include "syntax/printer/doc.h"

namespace corvane::syntax::printer {

// Page width and ribbon fraction of a rendering.
struct PageLayout {
  int width;
  float ribbonFraction;
};

// Hover texts of the cursor context, completion entry names, tag signatures:
// a group whose flat text runs more than 32 columns breaks.
inline constexpr PageLayout narrowPage{80, 0.4f};
// Hover answers and completion details: one line up to 1000 characters.
inline constexpr PageLayout widePage{1000, 1.0f};

// Lays a document out: a group stays flat when its flat text and what follows
// it up to the next line break fit both the page width and the ribbon.
std::string render(const Doc& doc, int pageWidth, float ribbonFraction);
inline std::string render(const Doc& doc, PageLayout layout) {
  return render(doc, layout.width, layout.ribbonFraction);
}

// Lays a document out on one line, whatever its width: every group flat.
std::string renderFlat(const Doc& doc);

}  // namespace corvane::syntax::printer

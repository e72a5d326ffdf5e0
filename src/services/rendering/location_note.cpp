/*
 * A location that is not a PackageLoc gets the shared fixed text; library ieee with package
 * numeric_std is joined into "Package: ieee.numeric_std".
 */
#include "services/rendering/location_note.h"

#include "services/rendering/kind_words.h"

namespace corvane::services {

syntax::printer::Doc declLocationDoc(const DeclLocation& location) {
  const auto* package = std::get_if<PackageLoc>(&location);
  if (package == nullptr) return kind_words::thisDesignUnitText();
  syntax::printer::DocBuilder out;
  out.append(kind_words::packageNoteLabel());
  out.text(package->library);
  out.text(".");
  out.text(package->package);
  return out.finish();
}

}  // namespace corvane::services

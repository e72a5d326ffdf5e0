#pragma once

// The tags of the design units of one parsed file: entities, architectures with everything
// tagged inside them, packages with their items (and the methods of their protected types),
// package bodies with their subprograms, package instantiations as packages. A unit whose own
// kind is off yields nothing, its contents included.

#include "services/tags/tag_file.h"
#include "syntax/design_units.h"

namespace corvane::services {

void designUnitTags(TagFile& file, const syntax::DesignFile& units);

}  // namespace corvane::services

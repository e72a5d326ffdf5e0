#pragma once

// Names that the editor's text declares where no table of visible names holds them: the name of
// the design unit at the cursor and the labels of its concurrent statements, and record elements
// (at their declaration, or as the choice `name =>` of an aggregate, looked up among the records
// visible at the cursor).

#include <optional>
#include <string>
#include <string_view>

#include "services/editor/editor_records.h"
#include "services/index/design_index.h"
#include "services/queries/request_resolution.h"

namespace corvane::services {

struct LocalName {
  Loc place;              // where it is declared
  std::string hoverText;  // what a hover on it shows
  bool unitName = false;  // a design unit's name, which the scope tables may hold as well
};

std::optional<LocalName> localNameAt(const Database& index, const ResolvedRequest& resolved,
                                     const RequestLocation& request, std::string_view line, const std::string& word);

}  // namespace corvane::services

#pragma once

// The hover answer for the word under an editor's cursor: "Keyword: " and the
// word for a reserved word; for a name, its visible declaration with a note on
// where it lives, "Could not find identifier: " and the word when nothing of
// that name is visible, or the resolution's error text; for a name after a
// dot, the record element it selects when the prefix reaches one; for the unit
// or a formal of an instantiation, the unit's declaration or the generic or port
// named (nothing where the unit is not found); for an entity's own name, the
// entity with its interface, for another unit's own name its head; for a name that only the file
// declares (a loop parameter, a label, a record element), its declaration; no
// answer for anything else (white space, a number, a line outside the text).

#include <cstdint>
#include <optional>
#include <string>

#include "services/editor/editor_records.h"
#include "services/denotation/scopes/query_context.h"
#include "services/index/design_index.h"
#include "services/denotation/scopes/request_resolution.h"

namespace corvane::services {

// A hover text, and whether it describes something found: the texts that say
// that nothing was ("Could not find identifier: ", "Could not find scope" and
// "Could not parse file") are not.
struct HoverAnswer {
  std::string text;
  bool found = true;
};

std::string keywordHoverText(const std::string& word);

// The editor's hover at the request's place, a view of the name's denotation: on the unit or a
// formal of an instantiation, or on an entity's own name, the unit's declaration or the formal's;
// on a construct that describes itself (`services/cursor`), its text; elsewhere the declaration
// the name denotes (of several, the unit's own when there is one, which hides the packages'; of an
// overloaded name, the fitting candidate and how many others there are), told found or not;
// nothing in a comment or a string literal.
std::optional<HoverAnswer> editorHoverAt(const QueryContext& ide, const Database& index, const RequestLocation& request);

}  // namespace corvane::services

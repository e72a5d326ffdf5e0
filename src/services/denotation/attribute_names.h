#pragma once

// The name after an apostrophe (`x'high`) is an attribute, never another declaration of that name:
// the predefined ones are described as such, any other is a visible attribute declaration.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/denotation/visible_names.h"

namespace corvane::services {

// Whether the word touching the cursor (`column` code points into `line`) follows an apostrophe
// that does not open a character literal.
bool attributeNameAt(std::string_view line, int64_t column);

// "Predefined attribute: 'high" for a predefined attribute's name (any case), else none.
std::optional<std::string> predefinedAttributeText(const std::string& word);

// The attribute declarations among the declarations visible under `key`.
std::vector<VisibleEntry> attributeDeclarations(const NameLookup& visible, const std::string& key);

}  // namespace corvane::services

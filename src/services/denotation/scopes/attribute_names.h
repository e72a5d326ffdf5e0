#pragma once

// The name after an apostrophe (`x'high`) is an attribute, never another declaration of that name:
// the predefined ones are described as such, any other is a visible attribute declaration.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/denotation/scopes/visible_names.h"

namespace corvane::services {

// "Predefined attribute: 'high" for a predefined attribute's name (any case), else none.
std::optional<std::string> predefinedAttributeText(const std::string& word);

// The attribute declarations among the declarations visible under `key`.
std::vector<VisibleEntry> attributeDeclarations(const NameLookup& visible, const std::string& key);

}  // namespace corvane::services

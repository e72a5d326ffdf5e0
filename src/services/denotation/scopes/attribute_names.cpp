/*
 * Tells what a name after an apostrophe can mean, either by a fixed list of predefined names or by
 * filtering the visible declarations down to attributes. The two functions are independent, and
 * neither consults the other, so a caller chooses the order.
 */
#include "services/denotation/scopes/attribute_names.h"

#include <algorithm>
#include <array>

#include "parser/lexical/name_key.h"

namespace corvane::services {
namespace {

// The predefined attributes of VHDL-2008.
constexpr std::array<std::string_view, 35> kPredefined = {
    "active",       "ascending", "base",          "delayed",      "driving",
    "driving_value", "element",  "event",         "high",         "image",        "instance_name",
    "last_active",  "last_event", "last_value",   "left",         "leftof",       "length",
    "low",          "path_name", "pos",           "pred",         "quiet",        "range",
    "reverse_range", "right",    "rightof",       "simple_name",  "stable",       "subtype",
    "succ",         "transaction", "val",         "value",        "behavior",     "structure"};

}  // namespace

// The lookup uses the key but the text keeps the word as typed: `HIGH` matches `high` and gives
// "Predefined attribute: 'HIGH".
std::optional<std::string> predefinedAttributeText(const std::string& word) {
  const std::string key = parser::nameKey(word);
  // The list is not in sorted order, so it is searched linearly; a binary search would miss names.
  if (std::find(kPredefined.begin(), kPredefined.end(), key) == kPredefined.end()) return std::nullopt;
  return "Predefined attribute: '" + word;
}

// The key is used as given, so the caller must normalise it first; the result is empty when no
// attribute has that name.
std::vector<VisibleEntry> attributeDeclarations(const NameLookup& visible, const std::string& key) {
  std::vector<VisibleEntry> entries = visible.find(key);
  std::erase_if(entries,
                [](const VisibleEntry& entry) { return !std::holds_alternative<AttributeS>(entry.symbol->symbolKind); });
  return entries;
}

}  // namespace corvane::services

#pragma once

// One library of the configuration: its name and the glob patterns of its sources.

#include <cstddef>
#include <string>
#include <vector>

#include "services/config/config_value.h"

namespace corvane::services {

struct LibMapping {
  std::string name;
  std::vector<std::string> paths;

  bool operator==(const LibMapping&) const = default;
};

// An object with the keys "name" (a string) and "paths" (a list of strings).
Decoded<LibMapping> decodeLibMapping(const ConfigValue& value, const Location& location);

// Decodes the elements of the "Libraries" list; the element at position i is
// reported at the list's location extended by startIndex + i.
Decoded<std::vector<LibMapping>> parseLibMappingList(std::size_t startIndex,
                                                     const std::vector<ConfigValuePtr>& elements,
                                                     const Location& location);

}  // namespace corvane::services

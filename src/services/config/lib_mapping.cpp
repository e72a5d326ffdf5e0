#include "services/config/lib_mapping.h"

#include "services/config/config_failure.h"

namespace corvane::services {

Decoded<LibMapping> decodeLibMapping(const ConfigValue& value, const Location& location) {
  if (value.kind() != ValueKind::Object)
    return expectedAt("a library: a mapping with the keys \"name\" and \"paths\"", value, location);

  const ConfigValue* name = value.find("name");
  if (name == nullptr) return missingKeyAt("name", location);
  if (name->kind() != ValueKind::String) return expectedAt("a library name", *name, extended(location, "name"));

  const ConfigValue* paths = value.find("paths");
  if (paths == nullptr) return missingKeyAt("paths", location);
  Location pathsLocation = extended(location, "paths");
  if (paths->kind() != ValueKind::Array) return expectedAt("a list of patterns", *paths, pathsLocation);

  LibMapping mapping{name->text(), {}};
  mapping.paths.reserve(paths->elements().size());
  for (std::size_t i = 0; i < paths->elements().size(); ++i) {
    const ConfigValue& path = *paths->elements()[i];
    if (path.kind() != ValueKind::String) return expectedAt("a pattern", path, extended(pathsLocation, i));
    mapping.paths.push_back(path.text());
  }
  return mapping;
}

Decoded<std::vector<LibMapping>> parseLibMappingList(std::size_t startIndex,
                                                     const std::vector<ConfigValuePtr>& elements,
                                                     const Location& location) {
  std::vector<LibMapping> mappings;
  mappings.reserve(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) {
    auto mapping = decodeLibMapping(*elements[i], extended(location, startIndex + i));
    if (const auto* failure = failureOf(mapping)) return *failure;
    mappings.push_back(std::move(std::get<LibMapping>(mapping)));
  }
  return mappings;
}

}  // namespace corvane::services

/*
 * Runs designUnitTags over the file's two unit lists through one TagFile, which appends to `lines`
 * by reference, so both passes fill the returned vector.
 */
#include "services/tags/generate_tags.h"

#include "services/tags/design_unit_tags.h"

namespace corvane::services {

std::vector<std::string> fileTagLines(const TagKindConfig& kinds, const parser::ParseResult& file) {
  std::vector<std::string> lines;
  TagFile tags(kinds, file.fileName, lines);
  designUnitTags(tags, file.designFile);
  designUnitTags(tags, file.unitsCutShort);
  return lines;
}

}  // namespace corvane::services

#include "services/tags/generate_tags.h"

#include <algorithm>

#include "services/tags/design_unit_tags.h"

namespace corvane::services {

std::vector<std::string> fileTagLines(const TagKindConfig& kinds, const parser::ParseResult& file) {
  std::vector<std::string> lines;
  TagFile tags(kinds, file.fileName, lines);
  designUnitTags(tags, file.designFile);
  designUnitTags(tags, file.unitsCutShort);
  return lines;
}

void sortTagLines(std::vector<std::string>& lines) { std::sort(lines.begin(), lines.end()); }

std::string tagsText(std::vector<std::string> lines) {
  sortTagLines(lines);
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 1;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

std::string generateTags(const TagKinds& kinds, const std::vector<const parser::ParseResult*>& files) {
  TagKindConfig config = tagKindConfig(kinds);
  std::vector<std::string> lines;
  for (const parser::ParseResult* file : files) {
    std::vector<std::string> fileLines = fileTagLines(config, *file);
    lines.insert(lines.end(), std::make_move_iterator(fileLines.begin()), std::make_move_iterator(fileLines.end()));
  }
  return tagsText(std::move(lines));
}

}  // namespace corvane::services

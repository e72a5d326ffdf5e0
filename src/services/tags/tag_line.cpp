/*
 * Builds the lines of a tags file and recognises them again. formatTagLine joins the fields and
 * sends the free texts through appendTagField, so that they bring in no tabs of their own;
 * isTagsFileLine relies on those tabs to find the columns.
 */
#include "services/tags/tag_line.h"

#include <charconv>

#include "text/utf8.h"

namespace corvane::services {

void appendTagField(std::string& line, std::string_view text) {
  std::size_t start = line.size();
  line.append(text);
  // Starts at the old end, so the separators already in the line stay tabs.
  for (std::size_t i = start; i < line.size(); ++i) {
    char& c = line[i];
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
}

bool isTagsFileLine(std::string_view line) {
  if (line.starts_with("!_TAG_")) return true;
  std::size_t nameEnd = line.find('\t');
  if (nameEnd == 0 || nameEnd == std::string_view::npos) return false;
  std::size_t fileEnd = line.find('\t', nameEnd + 1);
  // For "a\tb\t12" the tabs are at 1 and 3 and the address starts with '1'; "a\t\t12" is refused
  // for its empty file name.
  if (fileEnd == nameEnd + 1 || fileEnd == std::string_view::npos || fileEnd + 1 >= line.size()) return false;
  char address = line[fileEnd + 1];
  return (address >= '0' && address <= '9') || address == '/' || address == '?' || address == ':';
}

std::string scopeText(std::string_view prefix, std::string_view name) {
  std::string scope(prefix);
  appendTagField(scope, name);
  return scope;
}

std::string formatTagLine(std::string_view tagName, std::string_view fileName, uint32_t line, char kind,
                          std::string_view scope, std::optional<std::string_view> signature) {
  // A uint32_t has at most ten digits, so the conversion cannot run out of room.
  char digits[16];
  std::string_view lineText(digits, std::to_chars(digits, digits + sizeof digits, line).ptr - digits);
  std::string out;
  out.reserve(tagName.size() + fileName.size() + 2 * lineText.size() + scope.size() + 24 +
              (signature ? signature->size() + tagSignatureField.size() : 0));
  appendTagField(out, tagName);
  out += tagTab;
  appendTagField(out, fileName);
  out += tagTab;
  out += lineText;
  out += tagAddressEnd;
  out += tagKindField;
  out += kind;
  out += scope;
  out += tagLineField;
  out += lineText;
  if (signature) {
    std::size_t fieldStart = out.size();
    out += tagSignatureField;
    appendTagField(out, *signature);
    // A field ending in blanks trips the readers that compare it.
    std::size_t end = out.find_last_not_of(' ');
    // The field's own text is 12 characters and ends in a blank. Starting at 40, a blank signature
    // leaves the colon at 50 as the last non-blank, below 52, so the whole field is cut; "(a) "
    // ends at 54 and the size becomes 55.
    out.resize(end < fieldStart + tagSignatureField.size() ? fieldStart : end + 1);
  }
  return out;
}

std::string tagFileName(const std::string& path) { return text::sanitizeUtf8(path); }

bool fitsTagLine(std::string_view path) { return path.find_first_of("\t\r\n") == std::string_view::npos; }

}  // namespace corvane::services

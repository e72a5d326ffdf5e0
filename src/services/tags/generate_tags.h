#pragma once

// The tags of a tags file: every tag line of the parsed files, sorted by text (byte order, which
// is code point order), each ended by a line feed; the header lines (kTagsFileHeader) are the
// writer's.

#include <string>
#include <vector>

#include "parser/parse_result.h"
#include "services/config/tag_kinds.h"

namespace corvane::services {

// The tag lines of one parsed file, in production order: those of its units read whole, then those
// of the units cut short by a syntax error (what was read of them).
std::vector<std::string> fileTagLines(const TagKindConfig& kinds, const parser::ParseResult& file);

// Sorts the lines by their bytes; equal lines all stay.
void sortTagLines(std::vector<std::string>& lines);

// Sorts the lines and joins them, each with its line feed. No lines give the empty text.
std::string tagsText(std::vector<std::string> lines);

// The tags file of the files, with the selection's record computed once.
std::string generateTags(const TagKinds& kinds, const std::vector<const parser::ParseResult*>& files);

}  // namespace corvane::services

#pragma once

// One line of a tags file in the extended ctags format: name, file and the address "LINE;\"" (the
// line number, which Vim and the readers of the format follow), then the kind, the scope the caller
// built, the line and an optional signature as extension fields.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/io/output_file.h"

namespace corvane::services {

inline constexpr std::string_view tagTab = "\t";
inline constexpr std::string_view tagAddressEnd = ";\"";
inline constexpr std::string_view tagKindField = "\tkind:";
inline constexpr std::string_view tagLineField = "\tline:";
inline constexpr std::string_view tagSignatureField = "\tsignature: ";

// Appends a text to a field of a tag line: a tab, carriage return or line feed, which would add
// a column or split the line, is written as a space.
void appendTagField(std::string& line, std::string_view text);

// The scope field: the prefix (with its leading tab) and the enclosing construct's name.
std::string scopeText(std::string_view prefix, std::string_view name);

// The tag line without its line ending. The scope is copied as it is (it carries its own tab);
// name, file name and signature go through appendTagField. The file name is expected as valid
// UTF-8 (see tagFileName) and fit for a tag line (see fitsTagLine). A signature loses the blanks
// at its end, and one left empty by that gives no signature field.
std::string formatTagLine(std::string_view tagName, std::string_view fileName, uint32_t line, char kind,
                          std::string_view scope, std::optional<std::string_view> signature);

// A path as the tag lines name it: each byte that is not valid UTF-8 becomes U+FFFD.
std::string tagFileName(const std::string& path);

// Whether a tag line can name the file: a tab or a line break in its name would add a column or
// split the line, and written as a space it would name no file.
bool fitsTagLine(std::string_view path);

// The header lines that readers of the format look for first (without their line feeds): the
// extended format, lines sorted by their bytes, and the program that wrote the file.
inline constexpr std::string_view kTagsFileHeader[] = {
    "!_TAG_FILE_FORMAT\t2\t/extended format; --format=1 will not append ;\" to lines/",
    "!_TAG_FILE_SORTED\t1\t/0=unsorted, 1=sorted, 2=foldcase/",
    "!_TAG_PROGRAM_NAME\tcorvane\t//",
};

// Whether a tags file may begin with the line: a "!_TAG_" header, or a tag line (a name, a file
// and an address, separated by tabs, the address a line number, a search pattern or an Ex
// command such as ":12", as earlier versions wrote). A VHDL source never begins so.
bool isTagsFileLine(std::string_view line);

// A tags file may be overwritten; any other file with contents may not.
inline constexpr OverwriteCheck kTagsFileOverwrite{isTagsFileLine, "a tags file"};

}  // namespace corvane::services

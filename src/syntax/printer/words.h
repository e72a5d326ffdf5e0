#pragma once

#include <string_view>

#include "syntax/names.h"
#include "syntax/opt.h"
#include "syntax/printer/doc.h"
#include "syntax/subprograms.h"

namespace corvane::syntax::printer {

// The fixed words the printers emit. Object-class and port-mode words are
// upper case, every other word lower case.
namespace words {
inline constexpr std::string_view colonEqual = ":=";
inline constexpr std::string_view range = "range";
inline constexpr std::string_view to = "to";
inline constexpr std::string_view downto = "downto";
inline constexpr std::string_view others = "others";
inline constexpr std::string_view arrow = "=>";
inline constexpr std::string_view open = "open";
inline constexpr std::string_view hash = "#";
inline constexpr std::string_view null = "null";
inline constexpr std::string_view newWord = "new";
inline constexpr std::string_view bar = "|";
}  // namespace words

std::string_view rangeDirectionWord(RangeDirection direction);
std::string_view formalObjectWord(FormalObject objectClass);
std::string_view procPortClassWord(ProcPortClass objectClass);
std::string_view portModeWord(Direction mode);

// The text as it is: case kept, nothing trimmed or escaped; empty gives the
// empty document.
Doc textToDoc(std::string_view value);
// An identifier; an operator symbol in double quotes; a character in apostrophes.
Doc printNameRoot(const NameRoot& root);
void writeNameRoot(DocBuilder& out, const NameRoot& root);
Doc printFormalObjectClass(FormalObject objectClass);
Doc printPortMode(Direction mode);
// The class word, a space and the name; or the name alone.
Doc printObjectClassAndName(Opt<FormalObject> objectClass, std::string_view name);

}  // namespace corvane::syntax::printer

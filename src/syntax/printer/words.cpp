/*
 * Maps enumeration values to the words printed for them and builds small documents for names and
 * class words. The print functions return a finished document, while writeNameRoot appends to a
 * builder its caller owns, so a name can sit inside a larger text.
 */
#include "syntax/printer/words.h"

#include <array>
#include <variant>

namespace corvane::syntax::printer {

std::string_view rangeDirectionWord(RangeDirection direction) {
  return direction == RangeDirection::RangeTo ? words::to : words::downto;
}

namespace {

// Indexed by the enumerations' tags.
constexpr std::array<std::string_view, 3> formalObjectWords{"SIGNAL", "CONSTANT", "FILE"};
// Order must follow ProcPortClass: index 2 is CONSTANT here but FILE in formalObjectWords, so the
// tables are not interchangeable.
constexpr std::array<std::string_view, 4> procPortClassWords{"SIGNAL", "VARIABLE", "CONSTANT", "FILE"};
constexpr std::array<std::string_view, 4> portModeWords{"IN", "OUT", "INOUT", "BUFFER"};

}  // namespace

std::string_view formalObjectWord(FormalObject objectClass) {
  // operator[] does not check the index, so a new enumerator needs its word at the matching
  // position.
  return formalObjectWords[static_cast<std::size_t>(objectClass)];
}

std::string_view procPortClassWord(ProcPortClass objectClass) {
  return procPortClassWords[static_cast<std::size_t>(objectClass)];
}

std::string_view portModeWord(Direction mode) { return portModeWords[static_cast<std::size_t>(mode)]; }

Doc textToDoc(std::string_view value) { return text(value); }

void writeNameRoot(DocBuilder& out, const NameRoot& root) {
  if (root.isIdentifier()) {
    out.text(root.text());
  } else if (root.isString()) {
    out.text("\"");
    out.text(root.text());
    out.text("\"");
  } else {
    out.text("'");
    out.character(root.character());
    out.text("'");
  }
}

Doc printNameRoot(const NameRoot& root) {
  DocBuilder out;
  writeNameRoot(out, root);
  return out.finish();
}

Doc printFormalObjectClass(FormalObject objectClass) { return text(formalObjectWord(objectClass)); }


Doc printPortMode(Direction mode) { return text(portModeWord(mode)); }

Doc printObjectClassAndName(Opt<FormalObject> objectClass, std::string_view name) {
  // Without a class the name stands alone, with no leading space.
  if (!objectClass) return textToDoc(name);
  return spacedConcat(printFormalObjectClass(*objectClass), textToDoc(name));
}

}  // namespace corvane::syntax::printer

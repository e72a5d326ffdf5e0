#pragma once

// Whether a cursor stands in code, in a comment, in a string literal or in white space: the text
// alone tells, whether or not it parses, so that the words of a comment or of a string are never
// taken for names or keywords, and a blank line is not the construct whose span it ends.

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::services {

enum class CursorText { Code, Comment, String, Blank };

// The block comments of a text, in text order: each from its "/*" to just after its "*/", or to
// npos for one never closed (it holds the text's end as well). They are the only pieces of a text
// that cross lines: with them at hand, a cursor's place is read from its own line.
struct BlockComments {
  std::vector<std::pair<std::size_t, std::size_t>> spans;
};
// Reads the text once, and only where a "/*" is written at all.
BlockComments blockCommentsOf(std::string_view text);

// What the byte at `offset` of `text` belongs to, `comments` being the text's. A comment holds its
// "--" or "/*" and runs to its line's end (the end itself included, where a cursor stands after the
// last word), resp. to its "*/"; a string or bit-string literal holds its quotes and its base ("x"
// of x"0F"), and one without its closing quote runs to its line's end. Character literals and
// extended identifiers are code, but a quote or "--" in them opens nothing. White space is blank
// where the byte before it is white space too, or begins the text: a cursor just after a word is
// at the word. `read`, when given, is set to how many bytes before the offset were read: the work.
CursorText cursorTextAt(std::string_view text, std::size_t offset, const BlockComments& comments,
                        std::size_t* read = nullptr);
// The same, read from `from`, a place at or before `offset` where no comment or literal is open
// (the start of a token, say), without the text's block comments.
CursorText cursorTextFrom(std::string_view text, std::size_t from, std::size_t offset, std::size_t* read = nullptr);

}  // namespace corvane::services

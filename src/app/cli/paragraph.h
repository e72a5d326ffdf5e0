#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::app::cli {

// Splits the text at white space and fills lines of at most `width` characters; a word longer
// than the width stands alone on its line.
std::vector<std::string> fillParagraph(std::string_view text, std::size_t width);

// Fills the words into lines: the first line starts with `first`, every further line with
// `hangingIndent` spaces; a line stops before the word that would make it longer than `width`.
std::vector<std::string> fillWords(const std::vector<std::string>& words, std::string first,
                                   std::size_t hangingIndent, std::size_t width);

// Like fillWords, but a group of words that does not fit on the current line starts a new one
// when it fits there whole.
std::vector<std::string> fillGroups(const std::vector<std::vector<std::string>>& groups, std::string first,
                                    std::size_t hangingIndent, std::size_t width);

}  // namespace corvane::app::cli

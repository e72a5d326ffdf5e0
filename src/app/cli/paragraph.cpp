/*
 * Breaks words into lines with one greedy algorithm. Text is cut into words, each word becomes a
 * group of its own, and the group filler does the breaking for all callers. Widths count bytes,
 * not displayed characters.
 */
#include "app/cli/paragraph.h"

namespace corvane::app::cli {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

std::vector<std::string> fillGroups(const std::vector<std::vector<std::string>>& groups, std::string first,
                                    std::size_t hangingIndent, std::size_t width) {
  std::vector<std::string> lines;
  std::string line = std::move(first);
  bool lineHasWord = false;
  auto append = [&](const std::string& word) {
    // No space is added after an indent, which would otherwise grow by one column.
    bool needsSpace = !line.empty() && line.back() != ' ';
    // Without a word on the line there is no break, so an overlong word is placed as it is instead
    // of leaving an empty line before it.
    if (lineHasWord && line.size() + (needsSpace ? 1 : 0) + word.size() > width) {
      lines.push_back(line);
      line.assign(hangingIndent, ' ');
      needsSpace = false;
    }
    if (needsSpace) line += ' ';
    line += word;
    lineHasWord = true;
  };
  for (const std::vector<std::string>& group : groups) {
    std::size_t groupWidth = 0;
    for (const std::string& word : group) groupWidth += (groupWidth > 0 ? 1 : 0) + word.size();
    bool fitsHere = line.size() + 1 + groupWidth <= width;
    bool fitsOnFreshLine = hangingIndent + groupWidth <= width;
    // With width 10 and indent 2, "ab cd" cannot take the group "efg hi" (5 + 1 + 6 = 12), but a
    // fresh line can (2 + 6 = 8). A group too wide for both is broken between its words.
    if (lineHasWord && !fitsHere && fitsOnFreshLine) {
      lines.push_back(line);
      line.assign(hangingIndent, ' ');
      lineHasWord = false;
    }
    for (const std::string& word : group) append(word);
  }
  // A given first text is kept even without words; empty text gives no lines at all.
  if (lineHasWord || !line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> fillWords(const std::vector<std::string>& words, std::string first,
                                   std::size_t hangingIndent, std::size_t width) {
  std::vector<std::vector<std::string>> single;
  for (const std::string& word : words) single.push_back({word});
  return fillGroups(single, std::move(first), hangingIndent, width);
}

std::vector<std::string> fillParagraph(std::string_view text, std::size_t width) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isSpace(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !isSpace(text[i])) ++i;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return fillWords(words, "", 0, width);
}

}  // namespace corvane::app::cli

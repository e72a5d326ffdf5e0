#include "services/queries/words_spelled.h"

#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "parser/lexical/name_key.h"
#include "services/cursor/word_places.h"
#include "services/editor/large_document.h"
#include "services/index/spelled_blocks.h"

namespace corvane::services {

bool spells(std::string_view word, const std::string& key) {
  bool ascii = true;
  for (char c : word) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (!ascii) return parser::nameKey(word) == key;
  if (word.size() != key.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != key[i]) return false;
  }
  return true;
}

namespace {

// A large document has its words' places kept with it, found once for every query; a smaller one
// is read through for each, which takes less than making the table.
constexpr char kWordPlaces = 0;  // tells the table apart among those kept with a text

// The stretches are read rather than the words' places made only where they are a small share of
// the text: a common name's stretches are most of it, read again at each query.
constexpr std::size_t kStretchShare = 8;
// How far before a stretch its line may begin: a search starts at a line's start, where no comment
// or literal is open; a text of few long lines has its words' places made instead.
constexpr std::size_t kLineReach = std::size_t{64} << 10;

// A stretch of the text searched, from the start of the line that holds `from`: the words that
// begin in [from, to) are its own.
struct Stretch {
  std::size_t lineStart;
  std::size_t from;
  std::size_t to;
};

bool sameText(std::string_view a, std::string_view b) {
  return (a.data() == b.data() && a.size() == b.size()) || a == b;
}

std::size_t lineStartBefore(std::string_view code, std::size_t at) {
  const void* lf = at == 0 ? nullptr : memrchr(code.data(), '\n', at);
  return lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - code.data()) + 1 : 0;
}

// The stretches of `code` that may hold a word spelled with `key`, where its kept stretches can
// tell and they are few; nothing otherwise. A line's start is where a search may begin only while
// no block comment, which crosses lines, may be open there.
std::optional<std::vector<Stretch>> stretchesHolding(std::string_view code, const SpelledBlocks& blocks,
                                                     const std::string& key) {
  if (!SpelledBlocks::tells(key) || blocks.mayHoldBlockComment()) return std::nullopt;
  if (key.find('k') != std::string::npos && blocks.kelvinFrom(0)) return std::nullopt;
  std::vector<Stretch> stretches;
  std::size_t bytes = 0;
  bool few = true;
  blocks.forEachStretchHolding(key, 0, [&](std::size_t from, std::size_t to) {
    if (!few) return;
    bytes += to - from;
    const std::size_t lineStart = lineStartBefore(code, from);
    few = bytes <= code.size() / kStretchShare && from - lineStart <= kLineReach;
    // A stretch whose line begins before the last one's end is searched with it.
    if (!stretches.empty() && lineStart <= stretches.back().to) stretches.back().to = to;
    else stretches.push_back({lineStart, from, to});
  });
  if (!few) return std::nullopt;
  return stretches;
}

}  // namespace

void forEachWordSpelled(const RequestText& text, const parser::ParseResult* parse, const std::string& key,
                        std::size_t& read, const std::function<void(std::size_t, std::size_t)>& visit) {
  const std::string_view code = text;
  if (code.size() <= kLargeDocumentBytes || code.size() > UINT32_MAX) {
    read += code.size();
    readWordsSpelled(code, key, [&](std::size_t begin, std::size_t end) {
      visit(begin, end);
      return true;
    });
    return;
  }
  bool beingMade = false;
  auto places = std::static_pointer_cast<const WordPlaces>(text.derivedIfMade(&kWordPlaces, beingMade));
  // The stretches were read from the parse's own text.
  std::shared_ptr<const SpelledBlocks> blocks =
      places || !parse || !parse->text || !sameText(*parse->text, code) ? nullptr : spelledBlocksOf(*parse);
  if (blocks) {
    if (std::optional<std::vector<Stretch>> stretches = stretchesHolding(code, *blocks, key)) {
      for (const Stretch& stretch : *stretches) {
        std::size_t reached = code.size();
        forEachTextPiece(code, stretch.lineStart, [&](TextPiece piece, std::size_t begin, std::size_t end, bool) {
          if (begin >= stretch.to) {
            reached = begin;
            return false;
          }
          if (piece == TextPiece::Word && begin >= stretch.from && spells(code.substr(begin, end - begin), key))
            visit(begin, end);
          return true;
        });
        read += reached - stretch.lineStart;
      }
      return;
    }
  }
  if (!places)
    places = std::static_pointer_cast<const WordPlaces>(text.derived(&kWordPlaces, [&] {
      read += code.size();
      return std::make_shared<const WordPlaces>(code);
    }));
  places->forEachCandidate(key, [&](std::size_t begin) {
    const std::size_t end = wordEndFrom(code, begin);
    if (spells(code.substr(begin, end - begin), key)) visit(begin, end);
  });
}

}  // namespace corvane::services

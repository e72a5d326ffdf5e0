// Throughput of the lexical layer on real VHDL: the space consumer between tokens, the word
// reader and the reserved-word matcher, run over every file of the corpus.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "parser/kernel/parser.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/word.h"
#include "text/utf8.h"

namespace {

using namespace corvane::parser;

const std::vector<std::string>& corpus() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CORVANE_CORPUS_DIR, ec)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".vhd" && ext != ".vhdl")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream buffer;
      buffer << in.rdbuf();
      out.push_back(corvane::text::sanitizeUtf8(buffer.str()));
    }
    return out;
  }();
  return files;
}

size_t corpusBytes() {
  size_t n = 0;
  for (const std::string& f : corpus()) n += f.size();
  return n;
}

// Moves over one thing that is neither trivia nor a word: a string literal or one character.
void skipOther(Parser& p) {
  if (p.peek() == '"') {
    const size_t close = p.text.find('"', p.s.off + 1);
    const uint32_t end = close == std::string_view::npos ? static_cast<uint32_t>(p.text.size()) : close + 1;
    advance(p.s, p.text, end - p.s.off);
    return;
  }
  advance(p.s, p.text, corvane::text::utf8Length(p.peek()));
}

// Trivia and words through a whole file, as the lexemes of the grammar meet them.
uint64_t readTokens(std::string_view text) {
  Parser p(text);
  uint64_t words = 0;
  std::string_view word;
  while (spaceConsumer(p) != ConsumedError && !p.atEnd()) {
    if (wordText(p, word) == ConsumedOk)
      ++words;
    else
      skipOther(p);
  }
  return words;
}

// The same, trying a keyword stop set at every word as error recovery does.
uint64_t readTokensWithKeywords(std::string_view text) {
  Parser p(text);
  uint64_t keywords = 0;
  std::string_view word;
  while (spaceConsumer(p) != ConsumedError && !p.atEnd()) {
    if (keywordStopSet(p, KeywordStopSet::ArchDeclItemStart) == ConsumedOk)
      ++keywords;
    else if (wordText(p, word) != ConsumedOk)
      skipOther(p);
  }
  return keywords;
}

// Only the space consumer: everything else is passed over one character at a time.
uint64_t skipTrivia(std::string_view text) {
  Parser p(text);
  uint64_t runs = 0;
  while (!p.atEnd()) {
    if (spaceConsumer(p) == ConsumedOk)
      ++runs;
    else if (!p.atEnd())
      advance(p.s, p.text, corvane::text::utf8Length(p.peek()));
  }
  return runs;
}

template <uint64_t (*Run)(std::string_view)>
void BM_Corpus(benchmark::State& state) {
  if (corpus().empty()) {
    state.SkipWithError("no corpus at " CORVANE_CORPUS_DIR);
    return;
  }
  for (auto _ : state)
    for (const std::string& file : corpus()) benchmark::DoNotOptimize(Run(file));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * corpusBytes()));
}

BENCHMARK(BM_Corpus<readTokens>)->Name("TriviaAndWords")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Corpus<readTokensWithKeywords>)->Name("TriviaWordsAndStopSet")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Corpus<skipTrivia>)->Name("SpaceConsumerAtEveryCharacter")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

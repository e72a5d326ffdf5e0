// Throughput and tree size of the whole-file parser on real VHDL: every file of the corpus parsed
// in one thread, as project parsing does per file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "parser/design_file.h"

namespace {

using namespace corvane::parser;

const std::vector<std::string>& corpus() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CORVANE_CORPUS_DIR, ec)) {
      std::string ext = entry.path().extension().string();
      for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
      if (!entry.is_regular_file() || (ext != ".vhd" && ext != ".vhdl")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream buffer;
      buffer << in.rdbuf();
      out.push_back(buffer.str());
    }
    return out;
  }();
  return files;
}

void parseCorpus(benchmark::State& state, ParsePasses passes) {
  const std::vector<std::string>& files = corpus();
  size_t sourceBytes = 0, arenaBytes = 0, largestRatioPermille = 0;
  for (auto _ : state) {
    sourceBytes = arenaBytes = 0;
    for (const std::string& text : files) {
      const auto result = runDesignFileParserWith(passes, "corpus.vhd", text);
      benchmark::DoNotOptimize(result->designFile.size());
      sourceBytes += text.size();
      arenaBytes += result->arena->reservedBytes();
      if (!text.empty())
        largestRatioPermille = std::max(largestRatioPermille, result->arena->reservedBytes() * 1000 / text.size());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sourceBytes));
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["source_MB"] = static_cast<double>(sourceBytes) / 1e6;
  // Memory held by the trees per byte of source, over the corpus and for the worst file.
  state.counters["arena_bytes_per_source_byte"] = sourceBytes ? static_cast<double>(arenaBytes) / sourceBytes : 0;
  state.counters["worst_file_ratio"] = static_cast<double>(largestRatioPermille) / 1000;
}
// As every caller parses: a quiet first pass, a full one only for files with errors.
void BM_ParseCorpus(benchmark::State& state) { parseCorpus(state, ParsePasses::QuietFirst); }
BENCHMARK(BM_ParseCorpus)->Unit(benchmark::kMillisecond);

// Every file with full error detail from the start, for comparison.
void BM_ParseCorpusFullDetail(benchmark::State& state) { parseCorpus(state, ParsePasses::FullOnly); }
BENCHMARK(BM_ParseCorpusFullDetail)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

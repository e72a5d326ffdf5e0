// Parse time of files of units and regions that never close: the head of a package, of an
// architecture or of a process, repeated. Each broken item's skip runs on to the end of the file,
// so the time must grow in proportion to the repeats, as it does for legal code of the same size
// (the last benchmark, in bytes).

#include <benchmark/benchmark.h>

#include <string>

#include "parser/design_file.h"

namespace {

enum Shape { PackageHeads, ArchitectureHeads, ProcessHeads };

std::string repeated(Shape shape, int count) {
  static const char* const kPiece[] = {"package p is\n", "architecture a of e is\n", "process begin\n"};
  std::string text = shape == ProcessHeads ? "entity e is end;\narchitecture a of e is begin\n" : "";
  for (int i = 0; i < count; ++i) text += kPiece[shape];
  return text;
}

void parseRepeated(benchmark::State& state, Shape shape) {
  const int count = static_cast<int>(state.range(0));
  const std::string text = repeated(shape, count);
  for (auto _ : state) benchmark::DoNotOptimize(corvane::parser::runDesignFileParser("broken.vhd", text));
  state.SetComplexityN(count);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_PackageHeads(benchmark::State& s) { parseRepeated(s, PackageHeads); }
void BM_ArchitectureHeads(benchmark::State& s) { parseRepeated(s, ArchitectureHeads); }
void BM_ProcessHeads(benchmark::State& s) { parseRepeated(s, ProcessHeads); }

// Legal code of about `bytes` bytes: packages of constant declarations.
void BM_LegalPackages(benchmark::State& state) {
  const std::string unit = "package p is\n  constant c : integer := 1;\n  signal s : bit;\nend package;\n";
  std::string text;
  while (text.size() < static_cast<size_t>(state.range(0))) text += unit;
  for (auto _ : state) benchmark::DoNotOptimize(corvane::parser::runDesignFileParser("legal.vhd", text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

#define REPEATS ->Arg(1000)->Arg(2000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)

BENCHMARK(BM_PackageHeads) REPEATS;
BENCHMARK(BM_ArchitectureHeads) REPEATS;
BENCHMARK(BM_ProcessHeads) REPEATS;
BENCHMARK(BM_LegalPackages)->Arg(200 * 1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

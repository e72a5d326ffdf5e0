// Parse time of statements holding one very long name that does not parse as written (a dangling
// dot, a missing "<=", a stray tick or parenthesis). Error recovery then looks for a statement
// start at every word of the name; each look reads an assignment target from there, so unless
// the rest of the chain is remembered the time grows with the square of the name's length. It
// must grow linearly.
#include <benchmark/benchmark.h>

#include <string>

#include "parser/design_file.h"

namespace {

enum Shape { DanglingDot, LabelledName, StrayTick, OpenParenthesis, IndexedChain, InProcess, SelectedSubtype };

std::string longName(int steps, bool indexed) {
  std::string name = "a";
  for (int i = 0; i < steps; ++i) {
    const std::string n = std::to_string(i);
    if (indexed) name.append("(").append(n).append(")");
    name.append(".b").append(n);
  }
  return name;
}

std::string source(Shape shape, int steps) {
  const std::string name = longName(steps, shape == IndexedChain);
  std::string statement, declaration;
  switch (shape) {
    case DanglingDot: statement = name + ".;"; break;
    case LabelledName: statement = "l: " + name + ";"; break;
    case StrayTick: statement = name + "';"; break;
    case OpenParenthesis: statement = name + "(;"; break;
    case IndexedChain: statement = name + " foo;"; break;
    case InProcess: statement = "process begin " + name + " foo; end process;"; break;
    case SelectedSubtype: declaration = "signal s : " + name + ".;\n"; break;
  }
  return "entity e is end;\narchitecture a of e is\n" + declaration + "begin\n" + statement + "\nend;\n";
}

void parseLongName(benchmark::State& state, Shape shape) {
  const int steps = static_cast<int>(state.range(0));
  const std::string text = source(shape, steps);
  for (auto _ : state) {
    const auto result = corvane::parser::runDesignFileParser("long.vhd", text);
    benchmark::DoNotOptimize(result->designFile.size());
  }
  state.SetComplexityN(steps);
}

void BM_DanglingDot(benchmark::State& s) { parseLongName(s, DanglingDot); }
void BM_LabelledName(benchmark::State& s) { parseLongName(s, LabelledName); }
void BM_StrayTick(benchmark::State& s) { parseLongName(s, StrayTick); }
void BM_OpenParenthesis(benchmark::State& s) { parseLongName(s, OpenParenthesis); }
void BM_IndexedChain(benchmark::State& s) { parseLongName(s, IndexedChain); }
void BM_InProcess(benchmark::State& s) { parseLongName(s, InProcess); }
void BM_SelectedSubtype(benchmark::State& s) { parseLongName(s, SelectedSubtype); }

#define NAME_STEPS ->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond)

BENCHMARK(BM_DanglingDot) NAME_STEPS;
BENCHMARK(BM_LabelledName) NAME_STEPS;
BENCHMARK(BM_StrayTick) NAME_STEPS;
BENCHMARK(BM_OpenParenthesis) NAME_STEPS;
BENCHMARK(BM_IndexedChain) NAME_STEPS;
BENCHMARK(BM_InProcess) NAME_STEPS;
BENCHMARK(BM_SelectedSubtype) NAME_STEPS;

}  // namespace

BENCHMARK_MAIN();

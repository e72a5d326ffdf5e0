// Parse time of expressions nested ever deeper, closed and unclosed. The parentheses after a name
// are read up to three times (argument list, formal, slice), so without remembering the inner
// parses the time would grow exponentially with the depth; it must grow linearly. The whole-file
// shapes nest far past the nesting limit: after the one "nesting too deep" the recovery skips the
// rest of the statement, which must also cost time in proportion to its length.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "parser/design_file.h"
#include "parser/expressions/expression.h"
#include "parser/kernel/expression_memo.h"
#include "syntax/arena.h"

namespace {

using corvane::parser::Parser;

enum Shape { CallsClosed, CallsUnclosed, NamedUnclosed, SlicesUnclosed, AggregatesUnclosed };

std::string nested(Shape shape, int depth) {
  static const char* const kOpen[] = {"f(", "f(", "f(x => ", "a(1 to ", "(a, "};
  std::string text;
  for (int i = 0; i < depth; ++i) text += kOpen[shape];
  text += "x";
  if (shape == CallsClosed) text.append(static_cast<size_t>(depth), ')');
  return text;
}

void parseNested(benchmark::State& state, Shape shape, bool withMemo = true) {
  const int depth = static_cast<int>(state.range(0));
  const std::string text = nested(shape, depth);
  Parser other("");
  std::optional<corvane::parser::MemoScope> disabled;
  if (!withMemo) disabled.emplace(other);  // the memo belongs to `other`: the parses run without it
  for (auto _ : state) {
    corvane::syntax::Arena arena;
    Parser p(text, &arena);
    const corvane::syntax::Expression* e = nullptr;
    benchmark::DoNotOptimize(corvane::parser::parseExpression(p, e));
    benchmark::DoNotOptimize(e);
  }
  state.SetComplexityN(depth);
}

void BM_CallsClosed(benchmark::State& s) { parseNested(s, CallsClosed); }
void BM_CallsUnclosed(benchmark::State& s) { parseNested(s, CallsUnclosed); }
void BM_NamedUnclosed(benchmark::State& s) { parseNested(s, NamedUnclosed); }
void BM_SlicesUnclosed(benchmark::State& s) { parseNested(s, SlicesUnclosed); }
void BM_AggregatesUnclosed(benchmark::State& s) { parseNested(s, AggregatesUnclosed); }
// For comparison: the same unclosed calls read without the memo, every level three times over.
void BM_CallsUnclosedWithoutMemo(benchmark::State& s) { parseNested(s, CallsUnclosed, false); }

enum FileShape { ProcessCalls, ProcessCallsWithArgument, ArchitectureCalls, ArchitectureCallsWithArgument };

// A statement of a process or of an architecture body whose value nests `depth` calls.
std::string fileNesting(FileShape shape, int depth) {
  const bool withArgument = shape == ProcessCallsWithArgument || shape == ArchitectureCallsWithArgument;
  std::string statement = "x <= ";
  for (int i = 0; i < depth; ++i) statement += withArgument ? "f(a, " : "f(";
  statement += "1";
  statement.append(static_cast<size_t>(depth), ')');
  statement += ";\n";
  if (shape == ProcessCalls || shape == ProcessCallsWithArgument)
    return "entity e is end;\narchitecture a of e is begin\nprocess begin\n" + statement + "end process;\nend;\n";
  return "entity e is end;\narchitecture a of e is begin\n" + statement + "end;\n";
}

void parseFileNesting(benchmark::State& state, FileShape shape) {
  const int depth = static_cast<int>(state.range(0));
  const std::string text = fileNesting(shape, depth);
  for (auto _ : state) benchmark::DoNotOptimize(corvane::parser::runDesignFileParser("nested.vhd", text));
  state.SetComplexityN(depth);
}

void BM_FileProcessCalls(benchmark::State& s) { parseFileNesting(s, ProcessCalls); }
void BM_FileProcessCallsWithArgument(benchmark::State& s) { parseFileNesting(s, ProcessCallsWithArgument); }
void BM_FileArchitectureCalls(benchmark::State& s) { parseFileNesting(s, ArchitectureCalls); }
void BM_FileArchitectureCallsWithArgument(benchmark::State& s) { parseFileNesting(s, ArchitectureCallsWithArgument); }

#define NESTING_DEPTHS ->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Complexity(benchmark::oN)

BENCHMARK(BM_CallsClosed) NESTING_DEPTHS;
BENCHMARK(BM_CallsUnclosed) NESTING_DEPTHS;
BENCHMARK(BM_NamedUnclosed) NESTING_DEPTHS;
BENCHMARK(BM_SlicesUnclosed) NESTING_DEPTHS;
BENCHMARK(BM_AggregatesUnclosed) NESTING_DEPTHS;
BENCHMARK(BM_CallsUnclosedWithoutMemo)->DenseRange(2, 10, 2);

#define PAST_THE_LIMIT ->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)

BENCHMARK(BM_FileProcessCalls) PAST_THE_LIMIT;
BENCHMARK(BM_FileProcessCallsWithArgument) PAST_THE_LIMIT;
BENCHMARK(BM_FileArchitectureCalls) PAST_THE_LIMIT;
BENCHMARK(BM_FileArchitectureCallsWithArgument) PAST_THE_LIMIT;

}  // namespace

BENCHMARK_MAIN();

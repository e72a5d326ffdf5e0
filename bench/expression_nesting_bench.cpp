// Parse time of expressions nested ever deeper, closed and unclosed. The parentheses after a name
// are read up to three times (argument list, formal, slice), so without remembering the inner
// parses the time would grow exponentially with the depth; it must grow linearly.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "parser/expressions/expression.h"
#include "parser/expressions/memo.h"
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

#define NESTING_DEPTHS ->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Complexity(benchmark::oN)

BENCHMARK(BM_CallsClosed) NESTING_DEPTHS;
BENCHMARK(BM_CallsUnclosed) NESTING_DEPTHS;
BENCHMARK(BM_NamedUnclosed) NESTING_DEPTHS;
BENCHMARK(BM_SlicesUnclosed) NESTING_DEPTHS;
BENCHMARK(BM_AggregatesUnclosed) NESTING_DEPTHS;
BENCHMARK(BM_CallsUnclosedWithoutMemo)->DenseRange(2, 10, 2);

}  // namespace

BENCHMARK_MAIN();

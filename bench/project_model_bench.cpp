// Start-up build of the design index and the scope tables from a parsed
// project, one file event on the loaded model, and the memory they take.
//
//   bench/generate_project.py /tmp/proj --files 5000
//   CORVANE_BENCH_PROJECT=/tmp/proj build-bench/project_model_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "bench_project.h"
#include "parser/design_file.h"
#include "services/model/project_model.h"
#include "services/project/processor_count.h"

namespace {

using namespace corvane;
using namespace corvane::services;

void BM_LoadProjectModel(benchmark::State& state) {
  const auto& project = bench::benchProject();
  for (auto _ : state) {
    auto model = std::make_unique<ProjectModel>();
    loadProjectModel(*model, project.parses, processorCount());
    benchmark::DoNotOptimize(model->scopes.load()->declarationTable.rowCount());
    state.PauseTiming();  // freeing the tables is not part of the build
    model.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadProjectModel)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// A file of the project re-parsed with one more constant, alternating with its
// original parse: the index and scope updates of one event, parse excluded.
void BM_FileEvent(benchmark::State& state) {
  const auto& project = bench::benchProject();
  ProjectModel model;
  loadProjectModel(model, project.parses, processorCount());
  const auto& library = project.parses.front();
  const auto& [key, original] = library.files[library.files.size() / 2];
  ParseResultPtr changed =
      parser::runDesignFileParser(key, *original->text + "\npackage extra is constant k : integer := 1; end;\n");
  DesignFileCallbacks watcher = projectModelCallbacks(model);
  bool flip = false;
  for (auto _ : state) {
    watcher.onFileModified(library.library, key, flip ? original : changed);
    flip = !flip;
  }
}
BENCHMARK(BM_FileEvent)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  double start = bench::residentMiB();
  const auto& project = bench::benchProject();
  std::size_t files = 0;
  for (const auto& library : project.parses) files += library.files.size();
  double parsed = bench::residentMiB();
  {
    ProjectModel model;
    loadProjectModel(model, project.parses, processorCount());
    double loaded = bench::residentMiB();
    const auto scopes = model.scopes.load();
    const auto index = model.index.load();
    std::printf("%zu files; resident MiB: %.0f before, %.0f with parse results, %.0f with index and scopes (+%.0f)\n",
                files, start, parsed, loaded, loaded - parsed);
    std::printf("rows: %zu packages, %zu package bodies, %zu entities, %zu declarations, %zu references\n",
                index->packageTable.rowCount(), index->packageBodyTable.rowCount(), index->entityTable.rowCount(),
                scopes->declarationTable.rowCount(), scopes->referenceTable.rowCount());
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

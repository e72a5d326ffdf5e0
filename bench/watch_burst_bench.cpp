// A burst of 2,000 file changes on disk (1,000 files rewritten and 1,000
// written anew, as a checkout of another branch does) under a running file
// watcher with one worker per core: the time from the first write until the
// design index holds every unit of the burst. Each file also instantiates a
// unit, so the scope tables get rows too.
//
//   build-bench/watch_burst_bench
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "services/model/project_model.h"
#include "services/project/processor_count.h"
#include "services/project/project_parse.h"

namespace {

using namespace corvane::services;
namespace fs = std::filesystem;

constexpr int kFiles = 1000;  // rewritten, and as many written anew: 2,000 changes

std::string unitText(const std::string& name) {
  return "entity " + name + " is\nend entity;\narchitecture a of " + name + " is\nbegin\n  u: entity work.top;\nend;\n";
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The units of round `round`: "b<k>_r<round>" in the rewritten files, "n<k>_r<round>" in the new ones.
std::string unitName(char file, int k, int round) {
  return std::string(1, file) + std::to_string(k) + "_r" + std::to_string(round);
}

std::size_t unitsOfRound(const Database& index, int round) {
  std::string suffix = "_r" + std::to_string(round);
  std::size_t count = 0;
  index.entityTable.forEachKey([&](const UnitKey& key) { count += key.unit.ends_with(suffix); });
  return count;
}

void BM_BurstOfChangesSettles(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "corvane-burst-XXXXXX").string();
  const std::string root = ::mkdtemp(pattern.data());
  fs::create_directories(root + "/src");
  std::vector<std::string> files;
  for (int k = 0; k < kFiles; ++k) {
    files.push_back(root + "/src/b" + std::to_string(k) + ".vhd");
    writeFile(files.back(), unitText(unitName('b', k, 0)));
  }
  SourceKeys keys(root);
  auto libraries = buildLibraryPatterns("/home", {{"work", {"src/*.vhd"}}});
  ProjectModel model;
  {
    auto watcher = watchProjectModel(root, keys, libraries, model);
    loadProjectModel(model, parseFileQuiet(keys, {{"work", files}}), processorCount());
    int round = 0;
    double writing = 0;
    for (auto _ : state) {
      ++round;
      auto start = std::chrono::steady_clock::now();
      for (int k = 0; k < kFiles; ++k) {
        writeFile(root + "/src/b" + std::to_string(k) + ".vhd", unitText(unitName('b', k, round)));
        writeFile(root + "/src/n" + std::to_string(k) + ".vhd", unitText(unitName('n', k, round)));
      }
      writing += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      while (unitsOfRound(*model.index.load(), round) < 2 * kFiles)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    state.counters["writing_ms"] = writing / round;  // of the time: the burst's own writes
  }
  fs::remove_all(root);
}
BENCHMARK(BM_BurstOfChangesSettles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

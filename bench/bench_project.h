#pragma once

// The project the whole-project benchmarks run on: the directory named by the
// environment variable CORVANE_BENCH_PROJECT (a corvane-config.yaml and its
// sources, e.g. written by bench/generate_project.py), parsed once on all cores.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/config/config.h"
#include "services/project/project_parse.h"
#include "services/project/source_discovery.h"

namespace corvane::bench {

struct BenchProject {
  std::string root;
  services::SourceKeys keys;
  std::vector<services::LibraryParse> parses;
};

inline const BenchProject& benchProject() {
  static const BenchProject project = [] {
    const char* root = std::getenv("CORVANE_BENCH_PROJECT");
    if (root == nullptr) {
      std::fprintf(stderr, "set CORVANE_BENCH_PROJECT to a project directory (bench/generate_project.py writes one)\n");
      std::exit(2);
    }
    auto loaded = services::loadConfigFile(std::string(root) + "/" + services::kConfigFileName);
    if (auto* error = std::get_if<std::string>(&loaded)) {
      std::fprintf(stderr, "%s\n", error->c_str());
      std::exit(2);
    }
    const services::Config& config = std::get<services::LoadedConfig>(loaded).config;
    auto files = services::findVhdlFiles(root, services::homeDirectory(),
                                         services::configuredLibraryPaths(config.Libraries));
    services::SourceKeys keys(root);
    auto parses = services::parseFileQuiet(keys, files);
    return BenchProject{root, keys, std::move(parses)};
  }();
  return project;
}

// A place in a file as a bench is told it: "PATH:LINE:COLUMN", the line and the column (bytes)
// from 1; the path may hold colons.
struct BenchPlace {
  std::string path;
  int64_t line = 0;
  int64_t column = 0;
};

inline std::optional<BenchPlace> benchPlaceOf(const std::string& row) {
  const auto columnAt = row.rfind(':');
  const auto lineAt = columnAt == std::string::npos || columnAt == 0 ? std::string::npos : row.rfind(':', columnAt - 1);
  if (lineAt == std::string::npos) return std::nullopt;
  return BenchPlace{row.substr(0, lineAt), std::stoll(row.substr(lineAt + 1, columnAt - lineAt - 1)),
                    std::stoll(row.substr(columnAt + 1))};
}

// Resident memory of this process in MiB (VmRSS).
inline double residentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

}  // namespace corvane::bench

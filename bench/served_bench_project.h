#pragma once

// The bench project (bench_project.h) as the servers hold it: its model, loaded on all cores, and
// a served project whose queries map paths and libraries as the configuration says.

#include <memory>
#include <thread>
#include <variant>
#include <vector>

#include "bench_project.h"
#include "services/model/project_model.h"
#include "services/project/library_patterns.h"
#include "services/serving/served_project.h"

namespace corvane::bench {

struct ServedBenchProject {
  explicit ServedBenchProject(const BenchProject& project) : served(project.root) {
    auto loaded = services::loadConfigFile(project.root + "/" + services::kConfigFileName);
    libraries = services::configuredLibraryPaths(std::get<services::LoadedConfig>(loaded).config.Libraries);
    std::vector<services::LibraryParse> parsed;
    for (const auto& library : project.parses) parsed.push_back(services::successfulParses(library));
    services::loadProjectModel(model, parsed, static_cast<int>(std::thread::hardware_concurrency()));
    const services::SourceKeys& keys = project.keys;
    served.query.pathMapping = [&keys](const std::string& path) { return keys.keyOf(path); };
    served.query.libraryPatterns = services::buildLibraryPatterns(services::homeDirectory(), libraries);
    served.query.parses = std::make_shared<services::RequestParses>(keys);
  }

  std::vector<services::LibraryPaths> libraries;  // as the configuration names them
  services::ProjectModel model;
  services::ServedProject served;
};

}  // namespace corvane::bench

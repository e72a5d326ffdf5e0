// Latency of the editor queries on a loaded project: hover, completion of a
// plain word and of a selected name, and go-to-definition, each at random
// positions of one file of about 200 lines, with the request's text unchanged
// (the parse comes from the cache) and edited before every request (each
// request parses its text). Prints p50 and p99 per query.
//
// Usage: query_latency_bench PROJECT_DIR [REQUESTS] [SEED]
// PROJECT_DIR holds corvane-config.yaml (for example a project written by the
// project generator in bench/).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "services/config/config.h"
#include "services/io/read_bytes.h"
#include "services/model/project_model.h"
#include "services/project/library_patterns.h"
#include "services/project/project_parse.h"
#include "services/project/source_discovery.h"
#include "services/queries/editor_queries.h"
#include "text/line_index.h"
#include "text/line_index.h"

namespace {

using namespace corvane::services;
using Clock = std::chrono::steady_clock;

std::string loadAverage() {
  std::string text = readFileBytes("/proc/loadavg");
  return text.substr(0, text.find(' ', text.find(' ', text.find(' ') + 1) + 1));
}

// Counts newlines, so a last line without one is not counted.
int64_t lineCount(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// Both count from 0; the column is a byte offset into the line.
struct Position {
  int64_t line, column;
};

// Columns just after "name." on any line of the text.
std::vector<Position> dottedPositions(const corvane::text::LineIndex& lines) {
  std::vector<Position> positions;
  // There is no line count to stop at: the loop ends when line() has nothing to give for the
  // number.
  for (int64_t line = 0;; ++line) {
    auto content = lines.line(line);
    if (!content) break;
    // Starts at 1 because a dot needs a byte before it. In "  u.x" the dot is at 3, so the
    // recorded column is 4, where "x" begins.
    for (std::size_t i = 1; i < content->size(); ++i) {
      char before = (*content)[i - 1];
      bool identifier = std::isalnum(static_cast<unsigned char>(before)) || before == '_';
      if ((*content)[i] == '.' && identifier) positions.push_back({line, static_cast<int64_t>(i + 1)});
    }
  }
  return positions;
}

// Takes its own copy of the samples because it sorts them. It needs at least one: both the
// percentiles and the maximum read an element.
void report(const std::string& name, std::vector<double> micros) {
  std::sort(micros.begin(), micros.end());
  // The rank is q times n, rounded down and capped at the last index: of 1000 samples p50 is
  // element 500, of 50 samples p99 is element 49, the maximum.
  auto at = [&](double q) { return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))]; };
  std::printf("%-34s n=%zu  p50 %8.1f us  p99 %8.1f us  max %8.1f us\n", name.c_str(), micros.size(), at(0.50),
              at(0.99), micros.back());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROJECT_DIR [REQUESTS] [SEED]\n", argv[0]);
    return 2;
  }
  std::string root = argv[1];
  int requests = argc > 2 ? std::stoi(argv[2]) : 1000;
  // Without a SEED argument the generator starts from 17, so repeated runs ask at the same
  // positions.
  std::mt19937_64 random(argc > 3 ? std::stoull(argv[3]) : 17);

  auto loaded = loadConfigFile(root + "/corvane-config.yaml");
  // The result holds either an error text or the loaded configuration; leaving here is what lets
  // the std::get below succeed.
  if (const auto* error = std::get_if<std::string>(&loaded)) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return 1;
  }
  auto libraries = configuredLibraryPaths(std::get<LoadedConfig>(loaded).config.Libraries);
  std::string home = homeDirectory();
  SourceKeys keys(root);
  // The time printed as load time covers finding the files, parsing them and building the model,
  // but not reading the configuration.
  auto start = Clock::now();
  auto files = findVhdlFiles(root, home, libraries);
  auto project = parseFileQuiet(keys, files);
  std::vector<LibraryParse> parsed;
  std::size_t fileCount = 0;
  for (const auto& library : project) {
    parsed.push_back(successfulParses(library));
    fileCount += library.files.size();
  }
  ProjectModel model;
  loadProjectModel(model, parsed, static_cast<int>(std::thread::hardware_concurrency()));
  std::printf("loaded %zu files in %.2f s; load average %s\n", fileCount,
              std::chrono::duration<double>(Clock::now() - start).count(), loadAverage().c_str());

  // The requested file: the first architecture file of about 200 lines.
  std::string file, text;
  for (const auto& library : parsed) {
    for (const auto& [key, result] : library.files) {
      int64_t lines = lineCount(*result->text);
      // The empty check keeps the first match; later files pass through without effect. The search
      // for "architecture" is case-sensitive.
      if (file.empty() && lines >= 180 && lines <= 220 && result->text->find("architecture") != std::string::npos) {
        file = keys.fileSystemPath(key);
        text = *result->text;
      }
    }
  }
  if (file.empty()) {
    std::fprintf(stderr, "no file of about 200 lines with an architecture\n");
    return 1;
  }
  std::printf("requests on %s (%lld lines)\n", file.c_str(), static_cast<long long>(lineCount(text)));

  QueryContext ide;
  // Holds keys by reference, so keys must outlive ide.
  ide.pathMapping = [&keys](const std::string& path) { return keys.keyOf(path); };
  ide.libraryPatterns = buildLibraryPatterns(home, libraries);
  ide.parses = std::make_shared<RequestParses>(keys);
  // Loaded once, so all queries below run against the same index and scopes.
  auto index = model.index.load();
  auto scopes = model.scopes.load();

  int64_t lines = lineCount(text);
  const corvane::text::LineIndex textLines(text);
  auto randomPosition = [&]() {
    // The upper bound is inclusive, hence lines - 1; the file chosen above has at least 180 lines.
    int64_t line = std::uniform_int_distribution<int64_t>(0, lines - 1)(random);
    int64_t width = static_cast<int64_t>(textLines.line(line).value_or("").size());
    // The width itself is allowed, which puts the cursor after the last character; an empty line
    // gives column 0.
    return Position{line, std::uniform_int_distribution<int64_t>(0, width)(random)};
  };
  auto dotted = dottedPositions(textLines);
  std::printf("%zu selected-name positions in the file\n", dotted.size());

  // Completions take the snippets of the snapshot from a cache, as the servers do.
  EntitySnippetCache snippets;
  // The snippet lookup is inside the measured call, so its cost counts towards the completion
  // times.
  auto completions = [&](const RequestLocation& r) { completionAnswerAt(ide, *index, snippets.snippetsOf(index), r); };
  for (bool edited : {false, true}) {
    int edits = 0;
    // The counter runs on across the queries of a pass, so no two edited requests share a text.
    // The addition goes at the end, which keeps positions taken from the original text valid.
    auto requestText = [&]() { return edited ? text + "-- edit " + std::to_string(++edits) + "\n" : text; };
    auto measure = [&](const std::string& name, const std::function<Position()>& where,
                       const std::function<void(const RequestLocation&)>& query) {
      std::vector<double> micros;
      for (int i = 0; i < requests; ++i) {
        Position position = where();
        // The position and the request's text are made before the clock starts, so building an
        // edited text is not measured.
        RequestLocation request{file, requestText(), position.line, position.column};
        auto begin = Clock::now();
        query(request);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
      }
      report(name + (edited ? " (edited text)" : ""), std::move(micros));
    };
    measure("hover", randomPosition, [&](const RequestLocation& r) { editorHoverAt(ide, *index, r); });
    measure("completion, plain word", randomPosition, completions);
    // With no dotted position, size() - 1 would wrap around to a huge bound, so the query is left
    // out.
    if (!dotted.empty()) {
      measure("completion, selected name",
              [&] { return dotted[std::uniform_int_distribution<std::size_t>(0, dotted.size() - 1)(random)]; },
              completions);
    }
    measure("definition", randomPosition, [&](const RequestLocation& r) { definitionsAt(ide, *scopes, *index, r); });
  }
  std::printf("load average after: %s\n", loadAverage().c_str());
  return 0;
}

// The words a references request resolves after a one-line edit of one file, where the tables of
// what every word denotes were made ahead: the edit as an editor's unsaved text, and as a change
// on disk both at once and after the tables are brought to it (as the work ahead does). The edit
// adds a comment line at the top of EDITED; the disk is not written.
//
// Usage: CORVANE_BENCH_PROJECT=DIR edit_carry_bench EDITED PATH:LINE:COLUMN...
//   EDITED   a file of the project, as its key (the path below DIR)
//   PATH:... a declaration to ask references of: its file's key, the line from 1, the name's
//            column from 1 (bytes)
// Prints, per declaration and moment, the places answered and the words resolved.
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "parser/design_file.h"
#include "served_bench_project.h"
#include "services/index/held_parse.h"
#include "services/project/processor_count.h"
#include "services/queries/open_text_tables.h"
#include "services/queries/parse_occurrences.h"
#include "services/queries/reference_query.h"
#include "services/threads/parallel_indices.h"

namespace {

using namespace corvane;
using namespace corvane::services;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: edit_carry_bench EDITED PATH:LINE:COLUMN...\n");
    return 2;
  }
  const bench::BenchProject& project = bench::benchProject();
  const auto served = std::make_unique<bench::ServedBenchProject>(project);
  ProjectModel& model = served->model;
  const QueryContext& ide = served->served.query;
  const SourceKeys& keys = project.keys;
  const std::string edited = argv[1];
  std::vector<bench::BenchPlace> asked;  // each path a file's key
  for (int i = 2; i < argc; ++i)
    if (std::optional<bench::BenchPlace> place = bench::benchPlaceOf(argv[i])) asked.push_back(std::move(*place));

  std::string library;
  std::shared_ptr<const std::string> editedText;
  std::vector<ParseResultPtr> kept;
  {
    std::set<ParseResultPtr> parses;
    const std::shared_ptr<const Database> index = model.index.load();
    for (const auto& each : project.parses)
      for (const auto& [key, parse] : each.files) {
        if (key == edited && parse) {
          library = each.library;
          editedText = parse->text;
        }
        if (ParseResultPtr held = heldParseOf(*index, key)) parses.insert(held);
      }
    kept.assign(parses.begin(), parses.end());
  }
  if (!editedText) {
    std::fprintf(stderr, "%s is no parsed file of the project\n", edited.c_str());
    return 2;
  }
  auto makeAll = [&](const std::shared_ptr<const TablesChange>& change) {
    const std::shared_ptr<const Database> index = model.index.load();
    const std::shared_ptr<const ScopeTables> scopes = model.scopes.load();
    forEachIndexOnThreads(kept.size(), processorCount(), [&](std::size_t i) {
      const ParseResultPtr parse = heldParseOf(*index, kept[i]->fileName);
      if (!parse) return;
      const std::string path = keys.fileSystemPath(parse->fileName);
      if (change)
        refreshOccurrences(ide, index, scopes, change, parse, path, [] { return true; });
      else
        makeOccurrences(ide, index, scopes, parse, path, [] { return true; });
    });
  };
  auto start = std::chrono::steady_clock::now();
  makeAll(nullptr);
  std::printf("tables made ahead for %zu parses in %.1f s\n", kept.size(), secondsSince(start));

  auto ask = [&](const char* moment, const QueryTables& tables) {
    for (const bench::BenchPlace& each : asked) {
      const std::string path = keys.fileSystemPath(each.path);
      ParseResultPtr parse = heldParseOf(*tables.index, each.path);
      if (!parse || !parse->text) {
        std::printf("%s: %s has no parse\n", moment, each.path.c_str());
        continue;
      }
      RequestLocation request{path, RequestText(parse->text, std::shared_ptr<const text::LineIndex>(parse, &parse->lines())),
                              each.line - 1, each.column - 1};
      ReferenceWork work;
      const auto begin = std::chrono::steady_clock::now();
      const std::size_t places = referencesAt(ide, tables, request, &work).size();
      std::printf("%-28s %s:%lld:%lld  %zu places, %zu words resolved, %zu read from tables, %.0f ms\n", moment,
                  each.path.c_str(), static_cast<long long>(each.line), static_cast<long long>(each.column), places,
                  work.resolved, work.spelled, secondsSince(begin) * 1000);
    }
  };
  ask("before the edit", *OpenTextTables(std::shared_ptr<const ProjectModel>(&model, [](const ProjectModel*) {})).modelTables());

  const std::string text = "-- a line above\n" + *editedText;
  {
    OpenTextTables open(std::shared_ptr<const ProjectModel>(&model, [](const ProjectModel*) {}));
    ask("unsaved edit", *open.tablesWith({{edited, {library, parser::runDesignFileParser(edited, text)}}}));
  }
  projectModelCallbacks(model).onFileModified(library, edited, parser::runDesignFileParser(edited, text));
  const std::shared_ptr<const QueryTables> saved =
      OpenTextTables(std::shared_ptr<const ProjectModel>(&model, [](const ProjectModel*) {})).modelTables();
  ask("saved, at once", *saved);
  start = std::chrono::steady_clock::now();
  makeAll(saved->change);
  std::printf("tables brought to the change in %.1f s\n", secondsSince(start));
  ask("saved, tables brought to it", *saved);
  return 0;
}

// The references at each of a list of declarations of a project, for comparing with another tool's
// cross-reference read backwards (bench/ghdl-xref-backwards): the project is parsed and its
// tables made once, then references is asked at every declaration's name on all cores.
//
// Usage: CORVANE_BENCH_PROJECT=DIR reference_answers DECLARATIONS_FILE ANSWERS_FILE
// DECLARATIONS_FILE holds one "PATH:LINE:COLUMN" per line (LINE from 1, COLUMN the name's first
// byte, from 1); ANSWERS_FILE gets, per declaration, the line "= PATH:LINE:COLUMN" then one line
// "PATH:LINE:COLUMN" per place references gives (the declaration's own not among them), columns
// in bytes from 1.
#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "served_bench_project.h"
#include "services/serving/project_requests.h"
#include "text/line_index.h"
#include "text/utf8.h"

namespace {

using namespace corvane;
using namespace corvane::services;

using Declaration = bench::BenchPlace;

std::vector<Declaration> readDeclarations(const char* file) {
  std::vector<Declaration> out;
  std::ifstream in(file);
  std::string row;
  while (std::getline(in, row))
    if (std::optional<Declaration> declaration = bench::benchPlaceOf(row)) out.push_back(std::move(*declaration));
  return out;
}

// A file's text with its lines, for turning an answer's UTF-16 column into bytes.
struct Text {
  std::shared_ptr<const std::string> text;
  std::shared_ptr<const text::LineIndex> lines;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: reference_answers DECLARATIONS_FILE ANSWERS_FILE\n");
    return 2;
  }
  const bench::BenchProject& project = bench::benchProject();
  const auto servedProject = std::make_unique<bench::ServedBenchProject>(project);
  const ServedProject& served = servedProject->served;
  const SourceKeys& keys = project.keys;
  const QueryTables tables{servedProject->model.index.load(), servedProject->model.scopes.load(), nullptr, nullptr};

  std::map<std::string, Text> texts;  // by file system path
  for (const auto& library : project.parses)
    for (const auto& [key, result] : library.files)
      if (result && result->text)
        texts.emplace(keys.fileSystemPath(key), Text{result->text, std::make_shared<text::LineIndex>(*result->text)});

  const std::vector<Declaration> declarations = readDeclarations(argv[1]);
  std::vector<std::string> answers(declarations.size());
  auto byteColumn = [&](const Loc& place, const std::string& path) -> int64_t {
    auto found = texts.find(path);
    const int64_t units = place.name.character;
    if (found == texts.end()) return units + 1;
    auto line = RequestText(found->second.text, found->second.lines).line(place.locLine - 1);
    if (!line) return units + 1;
    std::size_t at = 0;
    for (int64_t seen = 0; at < line->size() && seen < units; ++at)
      seen += text::utf16UnitsBegunBy(static_cast<unsigned char>((*line)[at]));
    return static_cast<int64_t>(at) + 1;
  };
  auto answer = [&](std::size_t i) {
    const Declaration& declaration = declarations[i];
    std::string out = "= " + declaration.path + ":" + std::to_string(declaration.line) + ":" +
                      std::to_string(declaration.column) + "\n";
    auto found = texts.find(declaration.path);
    if (found != texts.end()) {
      RequestLocation request{declaration.path, RequestText(found->second.text, found->second.lines),
                              declaration.line - 1, 0};
      if (auto line = request.contents.line(request.line)) {
        const std::size_t bytes = std::min<std::size_t>(static_cast<std::size_t>(declaration.column - 1), line->size());
        request.column = text::codePointCount(line->substr(0, bytes));
        for (const Loc& place : referencesFor(served, tables, request)) {
          const std::string path = keys.fileSystemPath(place.locFName);
          out += path + ":" + std::to_string(place.locLine) + ":" + std::to_string(byteColumn(place, path)) + "\n";
        }
      }
    }
    answers[i] = std::move(out);
  };
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> threads;
  const unsigned cores = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
  for (unsigned t = 0; t < cores; ++t)
    threads.emplace_back([&] {
      for (std::size_t i = next++; i < declarations.size(); i = next++) answer(i);
    });
  for (std::thread& thread : threads) thread.join();
  std::ofstream out(argv[2]);
  for (const std::string& each : answers) out << each;
  std::printf("%zu declarations asked\n", declarations.size());
  return 0;
}

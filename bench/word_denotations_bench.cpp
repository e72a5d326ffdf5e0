// CPU per word resolved as the work ahead resolves the words of a file: every name of each file
// of a project, in text order, the words of a file keeping what their units see, each through
// `occurrenceDenotation`. Prints the words, the CPU they took and a digest of the answers, which
// two builds must agree on; `--answers FILE` writes each answer, for finding where they differ.
//
// Usage: CORVANE_BENCH_PROJECT=DIR word_denotations_bench [--every N] [--threads T] [--answers FILE]
// Every Nth file of the project is resolved (all by default), on T threads (1 by default).
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "parser/lexical/name_key.h"
#include "parser/lexical/reserved_words.h"
#include "served_bench_project.h"
#include "services/cursor/text_pieces.h"
#include "services/denotation/scopes/known_libraries.h"
#include "services/denotation/scopes/request_resolution.h"
#include "services/denotation/types/kept_implicit_operations.h"
#include "services/queries/occurrence_denotation.h"
#include "services/threads/parallel_indices.h"

namespace {

using namespace corvane;
using namespace corvane::services;

double processCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct File {
  std::string path;
  RequestText text;
  ParseResultPtr parse;
};

// The byte offsets where the names of `code` begin (not reserved words, numbers, comments or strings).
std::vector<std::size_t> namesOf(std::string_view code) {
  std::vector<std::size_t> names;
  forEachTextPiece(code, 0, [&](TextPiece piece, std::size_t begin, std::size_t end, bool) {
    if (piece == TextPiece::Word && !parser::isReservedWord(parser::nameKey(code.substr(begin, end - begin))))
      names.push_back(begin);
    return true;
  });
  return names;
}

void addToDigest(uint64_t& digest, std::string_view bytes) {
  for (unsigned char c : bytes) digest = (digest ^ c) * 1099511628211ULL;
}

std::string answerText(const std::optional<Loc>& answer) {
  if (!answer) return "-";
  return answer->locFName + ":" + std::to_string(answer->locLine) + ":" + std::to_string(answer->name.line) + ":" +
         std::to_string(answer->name.character) + ":" + std::to_string(answer->name.units);
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t every = 1;
  int threads = 1;
  const char* answersFile = nullptr;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--every") == 0) every = std::max<std::size_t>(1, std::stoul(argv[i + 1]));
    else if (std::strcmp(argv[i], "--threads") == 0) threads = std::max(1, std::stoi(argv[i + 1]));
    else if (std::strcmp(argv[i], "--answers") == 0) answersFile = argv[i + 1];
  }
  const bench::BenchProject& project = bench::benchProject();
  const auto servedProject = std::make_unique<bench::ServedBenchProject>(project);
  const QueryContext ide = withKnownLibraries(servedProject->served.query);
  const auto index = servedProject->model.index.load();
  const auto scopes = servedProject->model.scopes.load();

  std::vector<File> files;
  std::size_t seen = 0;
  for (const auto& library : project.parses)
    for (const auto& [key, parse] : library.files) {
      if (!parse || !parse->succeeded() || !parse->text || seen++ % every != 0) continue;
      std::shared_ptr<const text::LineIndex> lines(parse, &parse->lines());
      files.push_back(File{project.keys.fileSystemPath(key), RequestText(parse->text, std::move(lines)), parse});
    }

  std::vector<std::vector<std::string>> answers(files.size());
  std::atomic<std::size_t> words{0};
  const double start = processCpuSeconds();
  forEachIndexOnThreads(files.size(), threads, [&](std::size_t f) {
    const File& file = files[f];
    const std::vector<std::size_t> names = namesOf(file.text);
    words += names.size();
    answers[f].reserve(names.size());
    const UnitSightsKept units;
    const ImplicitOperationsKept implicit;
    for (const std::size_t name : names)
      answers[f].push_back(answerText(
          occurrenceDenotation(ide, *scopes, *index, occurrenceAt(file.path, file.text, name), file.parse)));
  });
  const double cpu = processCpuSeconds() - start;

  uint64_t digest = 14695981039346656037ULL;
  std::ofstream out;
  if (answersFile) out.open(answersFile);
  for (std::size_t f = 0; f < files.size(); ++f) {
    const std::vector<std::size_t> names = answersFile ? namesOf(files[f].text) : std::vector<std::size_t>{};
    for (std::size_t i = 0; i < answers[f].size(); ++i) {
      addToDigest(digest, answers[f][i]);
      addToDigest(digest, "\n");
      if (answersFile) out << files[f].path << '@' << names[i] << ' ' << answers[f][i] << '\n';
    }
  }
  std::printf("files %zu  words %zu  cpu %.3f s  %.3f us/word  digest %016llx\n", files.size(), words.load(), cpu,
              words ? cpu * 1e6 / static_cast<double>(words.load()) : 0.0, static_cast<unsigned long long>(digest));
  return 0;
}

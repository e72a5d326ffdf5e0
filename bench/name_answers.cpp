// Asks hover and definition, as the editor front ends ask them, at every identifier occurrence of
// the files under CORVANE_BENCH_COUNT (a folder of the project), and counts:
// - the occurrences where both answer nothing, leaving out the names that a library or a package
//   missing from the configuration may declare (below);
// - of the definitions given, those that land on a line declaring that very name, in the requesting
//   file or in a file that declares a design unit the requesting file names (directly, or through
//   the entity of its architecture, the package of its package body or a context it references),
//   or in std.standard.
// Occurrences are found by bench/vhdl_words.h: comments, string, bit-string, character and
// abstract literals hold none; reserved words are left out.
//
// Left out as the names of a library the configuration does not hold: an occurrence whose selected
// name begins with such a library (a library clause's name that no configured library has) or with
// a package that no file of the project declares, and where hover and definition both answer
// nothing in a file whose use clauses or context references open such a library or package, that
// occurrence too (what is not in the configuration may declare it).
//
// Usage: CORVANE_BENCH_PROJECT=DIR CORVANE_BENCH_COUNT=FOLDER name_answers [MISSES_FILE [ANSWERS_FILE]]
// MISSES_FILE, when given, gets one line per occurrence where both answer nothing and one per
// definition off the name, for reading what the misses are; ANSWERS_FILE the definition of every
// occurrence asked ("PATH:LINE:COLUMN FILE:LINE:NAME_LINE", LINE the line the answer gives and
// NAME_LINE that of the declared name where the answer knows it, else LINE; or "-" for none), for
// comparing with others.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench_project.h"
#include "served_bench_project.h"
#include "services/config/config.h"
#include "services/model/project_model.h"
#include "services/project/library_patterns.h"
#include "services/project/project_parse.h"
#include "services/denotation/tree/text_lines.h"
#include "services/serving/project_requests.h"
#include "vhdl_words.h"

namespace {

using namespace corvane;
using namespace corvane::services;
using bench::Word;

bool isPunct(const Word& word, char c) { return !word.identifier && word.key[0] == c; }

// What one file declares and names, read from its words.
struct FileFacts {
  std::string key;  // the project's key of the file
  std::shared_ptr<const std::string> text;
  std::vector<Word> words;
  std::set<std::string> declaredUnits;  // entities, packages, contexts, configurations
  std::set<std::string> namedWords;     // every identifier it holds
  std::set<std::string> ownersNamed;    // the entity of an architecture, the package of a body, contexts referenced
  std::vector<std::vector<std::string>> useClauses;  // each selected name of a use clause or context reference
  std::set<std::string> libraryClauses;
};

FileFacts factsOf(std::string key, std::shared_ptr<const std::string> text) {
  FileFacts facts{std::move(key), std::move(text), {}, {}, {}, {}, {}, {}};
  facts.words = bench::vhdlWords(*facts.text);
  const std::vector<Word>& w = facts.words;
  auto at = [&](std::size_t i, std::string_view key) { return i < w.size() && w[i].identifier && w[i].key == key; };
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (!w[i].identifier) continue;
    facts.namedWords.insert(w[i].key);
    const bool statementStart = i == 0 || isPunct(w[i - 1], ';');
    if (!statementStart) continue;
    if ((at(i, "entity") || at(i, "package") || at(i, "context") || at(i, "configuration")) && i + 2 < w.size() &&
        w[i + 1].identifier && w[i + 1].key != "body" && (at(i + 2, "is") || at(i + 2, "of")))
      facts.declaredUnits.insert(w[i + 1].key);
    if (at(i, "architecture") && at(i + 2, "of") && i + 3 < w.size()) facts.ownersNamed.insert(w[i + 3].key);
    if (at(i, "package") && at(i + 1, "body") && i + 2 < w.size()) facts.ownersNamed.insert(w[i + 2].key);
    if (at(i, "library"))
      for (std::size_t j = i + 1; j < w.size() && !isPunct(w[j], ';'); ++j)
        if (w[j].identifier) facts.libraryClauses.insert(w[j].key);
    const bool contextReference = at(i, "context") && !at(i + 2, "is");
    if (at(i, "use") || contextReference) {
      std::vector<std::string> name;
      for (std::size_t j = i + 1; j < w.size() && !isPunct(w[j], ';'); ++j) {
        if (isPunct(w[j], ',')) {
          facts.useClauses.push_back(std::move(name));
          name.clear();
        } else if (w[j].identifier) {
          name.push_back(w[j].key);
        }
      }
      if (contextReference && !name.empty()) facts.ownersNamed.insert(name.back());
      facts.useClauses.push_back(std::move(name));
    }
  }
  return facts;
}

// Whether the words of one line declare `key` at word `i`: a name before ":" (an object, an
// interface element, a label) or in a list that a ":" ends, a name after a declaring word, or a
// line that holds names and list punctuation only (enumeration literals, physical units).
bool declaresAt(const std::vector<const Word*>& line, std::size_t i) {
  static const std::set<std::string> declaring = {
      "signal", "variable", "constant", "type",    "subtype", "function", "procedure", "entity",
      "architecture", "package", "body", "component", "alias", "file", "attribute", "group",
      "for", "configuration", "context", "shared", "units", "is"};
  for (std::size_t j = i + 1; j < line.size(); ++j) {
    if (isPunct(*line[j], ':')) return !(j + 1 < line.size() && isPunct(*line[j + 1], '='));
    if (!isPunct(*line[j], ',') && !line[j]->identifier) break;
  }
  if (i > 0 && line[i - 1]->identifier && declaring.contains(line[i - 1]->key)) return true;
  return std::all_of(line.begin(), line.end(), [](const Word* word) {
    return word->identifier || isPunct(*word, ',') || isPunct(*word, '(') || isPunct(*word, ')') || isPunct(*word, ';') ||
           isPunct(*word, '=');
  });
}

struct Counts {
  long occurrences = 0, unheldNames = 0, unheldContextMisses = 0, bothNothing = 0;
  long definitions = 0, onTheName = 0;
  Counts& operator+=(const Counts& other) {
    occurrences += other.occurrences;
    unheldNames += other.unheldNames;
    unheldContextMisses += other.unheldContextMisses;
    bothNothing += other.bothNothing;
    definitions += other.definitions;
    onTheName += other.onTheName;
    return *this;
  }
};

double share(long part, long whole) { return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / whole; }

}  // namespace

int main(int argc, char** argv) {
  const bench::BenchProject& project = bench::benchProject();
  const char* countedFolder = std::getenv("CORVANE_BENCH_COUNT");
  if (countedFolder == nullptr) {
    std::fprintf(stderr, "set CORVANE_BENCH_COUNT to the folder whose files are counted\n");
    return 2;
  }
  const auto servedProject = std::make_unique<bench::ServedBenchProject>(project);
  const ServedProject& served = servedProject->served;
  std::set<std::string> heldLibraries = {"work"};
  for (const auto& library : servedProject->libraries) {
    std::string key = library.library;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    heldLibraries.insert(key);
  }

  const SourceKeys& keys = project.keys;
  auto index = servedProject->model.index.load();
  auto scopes = servedProject->model.scopes.load();

  // Every file of the project, those that do not parse too (a request on them is answered all the same).
  std::vector<FileFacts> files;
  std::map<std::string, std::size_t> fileOfKey;
  std::map<std::string, std::vector<std::size_t>> filesDeclaring;
  for (const auto& library : project.parses)
    for (const auto& [key, result] : library.files) {
      if (!result || !result->text || fileOfKey.contains(key)) continue;
      fileOfKey[key] = files.size();
      files.push_back(factsOf(key, result->text));
    }
  for (std::size_t f = 0; f < files.size(); ++f)
    for (const std::string& unit : files[f].declaredUnits) filesDeclaring[unit].push_back(f);
  auto namedFiles = [&](const std::set<std::string>& words, std::set<std::size_t>& into) {
    for (const std::string& word : words)
      if (auto found = filesDeclaring.find(word); found != filesDeclaring.end())
        into.insert(found->second.begin(), found->second.end());
  };
  std::set<std::size_t> standardFiles;
  namedFiles({"standard"}, standardFiles);

  std::vector<std::size_t> counted;
  for (std::size_t f = 0; f < files.size(); ++f)
    if (keys.fileSystemPath(files[f].key).starts_with(countedFolder)) counted.push_back(f);
  std::sort(counted.begin(), counted.end(),
            [&](std::size_t a, std::size_t b) { return files[a].text->size() > files[b].text->size(); });

  std::mutex outputMutex;
  std::ofstream misses, answers;
  if (argc > 1) misses.open(argv[1]);
  if (argc > 2) answers.open(argv[2]);

  auto countFile = [&](const FileFacts& file, Counts& counts) {
    // The names that a library or package missing from the configuration would declare.
    std::set<std::string> unheld;
    for (const std::string& library : file.libraryClauses)
      if (!heldLibraries.contains(library)) unheld.insert(library);
    bool opensUnheld = false;
    for (const auto& name : file.useClauses) {
      if (name.empty()) continue;
      if (unheld.contains(name[0])) opensUnheld = true;
      if (name.size() > 1 && name[1] != "all" && !filesDeclaring.contains(name[1])) {
        unheld.insert(name[1]);
        opensUnheld = true;
      }
    }
    std::set<std::size_t> visible;
    visible.insert(fileOfKey.at(file.key));
    visible.insert(standardFiles.begin(), standardFiles.end());
    namedFiles(file.namedWords, visible);
    std::set<std::size_t> owners;
    namedFiles(file.ownersNamed, owners);
    for (std::size_t owner : owners) namedFiles(files[owner].namedWords, visible);

    const std::string path = keys.fileSystemPath(file.key);
    const std::shared_ptr<const std::string> text = file.text;
    RequestLocation request{path, RequestText(text, std::make_shared<text::LineIndex>(*text)), 0, 0};
    std::string report, answered;
    const std::vector<Word>& w = file.words;
    for (std::size_t i = 0; i < w.size(); ++i) {
      if (!w[i].identifier || bench::isReservedWord(w[i].key)) continue;
      ++counts.occurrences;
      std::size_t head = i;
      while (head >= 2 && isPunct(w[head - 1], '.') && w[head - 2].identifier) head -= 2;
      if (unheld.contains(w[head].key) || unheld.contains(w[i].key)) {
        ++counts.unheldNames;
        continue;
      }
      auto line = request.contents.line(w[i].line);
      int64_t codePoints = 0;
      for (std::size_t b = 0; b < w[i].column; ++b)
        if ((static_cast<unsigned char>((*line)[b]) & 0xC0) != 0x80) ++codePoints;
      request.line = w[i].line;
      request.column = codePoints;
      const bool hovered = hoverFor(served, *index, request).has_value();
      const std::optional<Loc> place = definitionFor(served, *scopes, *index, request);
      const std::string where = path + ":" + std::to_string(w[i].line + 1) + ":" + std::to_string(w[i].column + 1);
      if (place) {
        const uint32_t nameLine = place->name.line > 0 ? place->name.line : static_cast<uint32_t>(place->locLine);
        answered += where + " " + keys.fileSystemPath(place->locFName) + ":" + std::to_string(place->locLine) + ":" +
                    std::to_string(nameLine) + "\n";
      } else {
        answered += where + " -\n";
      }
      if (!hovered && !place) {
        if (opensUnheld) {
          ++counts.unheldContextMisses;
        } else {
          ++counts.bothNothing;
          report += "nothing " + where + " " + w[i].key + "\n";
        }
        continue;
      }
      if (!place) continue;
      ++counts.definitions;
      auto target = fileOfKey.find(place->locFName);
      bool onTheName = false;
      if (target != fileOfKey.end() && visible.contains(target->second)) {
        std::vector<const Word*> targetLine;
        for (const Word& word : files[target->second].words)
          if (word.line == place->locLine - 1) targetLine.push_back(&word);
        for (std::size_t j = 0; j < targetLine.size() && !onTheName; ++j)
          onTheName = targetLine[j]->identifier && targetLine[j]->key == w[i].key && declaresAt(targetLine, j);
      }
      if (onTheName) {
        ++counts.onTheName;
      } else {
        report += "off " + where + " " + w[i].key + " -> " + place->locFName + ":" + std::to_string(place->locLine) + "\n";
      }
    }
    if (misses.is_open()) {
      std::lock_guard lock(outputMutex);
      misses << report;
      answers << answered;
    }
  };
  std::vector<Counts> perFile(counted.size());
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t)
    threads.emplace_back([&] {
      for (std::size_t i = next++; i < counted.size(); i = next++) countFile(files[counted[i]], perFile[i]);
    });
  for (std::thread& thread : threads) thread.join();
  Counts total;
  for (const Counts& counts : perFile) total += counts;
  const long kept = total.occurrences - total.unheldNames - total.unheldContextMisses;
  std::printf("%zu files, %ld identifier occurrences\n", counted.size(), total.occurrences);
  std::printf("left out as names of libraries or packages the configuration lacks: %ld selected, %ld misses in files "
              "that open them\n",
              total.unheldNames, total.unheldContextMisses);
  std::printf("hover and definition both nothing: %ld of %ld (%.1f %%)\n", total.bothNothing, kept,
              share(total.bothNothing, kept));
  std::printf("definitions on a declaration of the name in a visible file: %ld of %ld (%.1f %%)\n", total.onTheName,
              total.definitions, share(total.onTheName, total.definitions));
  return 0;
}

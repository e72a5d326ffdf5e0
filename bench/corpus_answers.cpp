// Counts, over every file of a project, how the editor answers about names: of the formals of the
// generic and port maps of instantiations, how many go to the instantiated unit's generic or port
// of that name (any entity or component of the instantiated unit's name that declares it on the
// line answered), how many to another place and how many to nothing; and of the hovers at the
// start of every identifier (asked in the language server's order: the instantiation's own
// answer, then the text of the construct at the cursor, then the name's declaration), how many
// answer "Could not find identifier".
//
// Usage: CORVANE_BENCH_PROJECT=DIR corpus_answers (DIR holds corvane-config.yaml)
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench_project.h"
#include "parser/lexical/name_key.h"
#include "services/config/config.h"
#include "services/model/project_model.h"
#include "services/project/library_patterns.h"
#include "services/project/project_parse.h"
#include "services/project/source_discovery.h"
#include "services/queries/editor_queries.h"
#include "services/cursor/cursor_words.h"
#include "services/denotation/tree/text_lines.h"
#include "services/scope/scope_collectors.h"
#include "text/utf8.h"

namespace {

using namespace corvane;
using namespace corvane::services;

// Where the generics and ports of a unit name are declared: (unit key, formal key) -> file:line.
using Declared = std::map<std::pair<std::string, std::string>, std::set<std::string>>;

template <class Generics, class Ports>
void noteInterface(Declared& declared, std::string_view file, std::string_view unit, const Generics& generics,
                   const Ports& ports) {
  const std::string unitKey = parser::nameKey(unit);
  auto note = [&](const auto& names, uint32_t line) {
    for (std::string_view name : names)
      declared[{unitKey, parser::nameKey(name)}].insert(std::string(file) + ":" + std::to_string(line));
  };
  // Both lists are optional: a unit without a generic or port clause adds nothing for it.
  if (generics) {
    for (const auto& item : *generics)
      if (const auto* object = std::get_if<syntax::GenericConstant>(&item.value))
        note(object->object.names, item.start.line);
  }
  if (ports) {
    for (const auto& item : *ports) note(item.value.names, item.start.line);
  }
}

// Collects the interfaces of entities and of the components declared directly in a package or in
// an architecture's declarative part. Other design units add nothing.
void noteUnits(Declared& declared, const parser::ParseResult& parse) {
  for (const auto& item : parse.designFile) {
    const auto& unit = item.value.designUnit.value;
    if (const auto* entity = std::get_if<syntax::EntityTop>(&unit)) {
      noteInterface(declared, parse.fileName, entity->entity.entityName.value,
                    entity->entity.entityGenerics.value, entity->entity.entityPorts.value);
    }
    auto components = [&](const auto& declarations) {
      for (const auto& declaration : declarations) {
        std::visit(
            [&](const auto& value) {
              // The visitor is compiled for every alternative of the declaration, so the test for
              // a componentDecl member is made at compile time; alternatives without one do
              // nothing. The cast below gives std::visit the std::variant that the declaration's
              // type derives from.
              if constexpr (requires { value.componentDecl; })
                noteInterface(declared, parse.fileName, value.componentDecl.componentDeclName,
                              value.componentDecl.componentGenerics, value.componentDecl.componentPorts);
            },
            static_cast<const typename std::decay_t<decltype(declaration.value)>::variant&>(declaration.value));
      }
    };
    if (const auto* package = std::get_if<syntax::PackageTop>(&unit)) components(package->package.packageDecls);
    if (const auto* architecture = std::get_if<syntax::ArchTop>(&unit))
      components(architecture->architecture.archDecls.value);
  }
}

// The code points before a parser column (from 1) of a line, tabs counted to their stops.
int64_t codePointsBefore(std::string_view line, uint32_t column) {
  // Steps one code point at a time until the parser column is reached. Without tabs, column 3 of "
  // a => b" takes two steps and gives 2, the position from 0 that a request expects.
  int64_t codePoints = 0;
  std::size_t at = 0;
  while (at < line.size() && parserColumnOf(line, at) < column) {
    at = text::offsetAfterCodePoints(line, at, 1);
    ++codePoints;
  }
  if (at < line.size()) return codePoints;
  // Past the line's end a code point is one column.
  for (int64_t past = parserColumnOf(line, at); past < column && codePoints <= static_cast<int64_t>(line.size()); ++past)
    ++codePoints;
  // A column far beyond the end is cut off by the loop's bound, which is the line's length in
  // bytes: for a line of 4 ASCII characters, column 5 gives 4 and column 100 gives 5.
  return codePoints;
}

// A formal as a request asks for it: the column is in code points from 0, not the parser's column,
// and the unit is the name written in the instantiation.
struct Formal {
  int64_t line;  // from 0
  int64_t column;
  std::string unit;
};

void addFormals(std::vector<Formal>& out, const corvane::text::LineIndex& lines, std::string_view unit, const syntax::PortMap* map) {
  if (!map) return;
  // Positional associations have no formal to ask about. Parser lines count from 1 and the line
  // index from 0, hence the subtraction; a formal whose line the index lacks is left out of every
  // count.
  for (const syntax::NamedAssociation& association : map->namedAssociations) {
    const syntax::SourcePos start = association.formal.start;
    auto line = lines.line(start.line - 1);
    if (!line) continue;
    out.push_back({start.line - 1, codePointsBefore(*line, start.col), std::string(unit)});
  }
}

// Component and entity instantiations are collected separately and have different fields for the
// unit's name, but end up in one list, generic map before port map for each.
std::vector<Formal> formalsOf(const parser::ParseResult& parse) {
  std::vector<Formal> formals;
  for (const auto& instantiation : collectInstantiations(parse.designFile)) {
    const syntax::Instantiation& statement = instantiation.value->statement;
    const std::string_view unit = statement.instComponent.value.componentName;
    addFormals(formals, parse.lines(), unit, statement.instGenericMap.value);
    addFormals(formals, parse.lines(), unit, statement.instPortMap.value);
  }
  for (const auto& instantiation : collectEntityInstantiations(parse.designFile)) {
    const syntax::EntityInstantiation& statement = instantiation.value->statement;
    const std::string_view unit = statement.entityInstEntity.value;
    addFormals(formals, parse.lines(), unit, statement.entityInstGenericMap.value);
    addFormals(formals, parse.lines(), unit, statement.entityInstPortMap.value);
  }
  return formals;
}

// Needs at < line.size(). A digit or underscore starts no identifier, so "2ns" has no start: the n
// follows a word byte. Bytes from 0x80 count as letters. Comments, strings and keywords are not
// told apart, so their words are hovered too.
bool identifierStart(std::string_view line, std::size_t at) {
  auto word = [](unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; };
  const unsigned char c = static_cast<unsigned char>(line[at]);
  if (!(std::isalpha(c) || c >= 0x80)) return false;
  return at == 0 || !word(static_cast<unsigned char>(line[at - 1]));
}

}  // namespace

int main() {
  const bench::BenchProject& project = bench::benchProject();
  // benchProject keeps only the root, keys and parses, so the configuration is read again for its
  // library paths.
  auto loaded = loadConfigFile(project.root + "/" + kConfigFileName);
  const auto libraries = configuredLibraryPaths(std::get<LoadedConfig>(loaded).config.Libraries);
  std::vector<LibraryParse> parsed;
  for (const auto& library : project.parses) parsed.push_back(successfulParses(library));
  ProjectModel model;
  loadProjectModel(model, parsed, static_cast<int>(std::thread::hardware_concurrency()));
  const SourceKeys& keys = project.keys;
  // The request's path is the file's key, so every file is its library's.
  QueryContext ide{[&keys](const std::string& path) { return keys.keyOf(path); },
              buildLibraryPatterns(homeDirectory(), libraries), std::make_shared<RequestParses>(keys)};
  // One snapshot of the index and of the scopes serves the whole run, so all threads ask the same
  // state.
  auto index = model.index.load();
  auto scopes = model.scopes.load();

  // Filled completely before the threads start and only searched afterwards, so the lookups need
  // no lock.
  Declared declared;
  for (const auto& library : parsed)
    for (const auto& [key, result] : library.files) noteUnits(declared, *result);

  // Each formal adds to exactly one of right, elsewhere and nothing, so these three sum to
  // formals; notFound is a part of hovers.
  struct Counts {
    long formals = 0, right = 0, elsewhere = 0, nothing = 0, hovers = 0, notFound = 0;
  };
  // Runs on several threads at once: it writes to nothing shared, only to the Counts it is given.
  // The request is built once per file and just its line and column change between questions.
  auto countFile = [&](const std::string& key, const ParseResultPtr& parse, Counts& counts) {
    const parser::ParseResult& result = *parse;
    const std::string path = keys.fileSystemPath(key);
    RequestLocation request{path, *result.text, 0, 0};
    const corvane::text::LineIndex& lines = request.contents.lines();
    for (const Formal& formal : formalsOf(result)) {
      ++counts.formals;
      request.line = formal.line;
      request.column = formal.column;
      auto place = definitionAt(ide, *scopes, *index, request);
      if (!place) {
        ++counts.nothing;
        continue;
      }
      auto line = lines.line(formal.line);
      // The formal's name: the identifier at its column.
      std::size_t at = 0;
      // Turns the column in code points back into a byte offset by stepping over each lead byte
      // and its continuation bytes (10xxxxxx). With "é" first on the line, column 1 is byte 2.
      for (int64_t i = 0; i < formal.column && at < line->size(); ++i) {
        ++at;
        while (at < line->size() && (static_cast<unsigned char>((*line)[at]) & 0xC0) == 0x80) ++at;
      }
      std::size_t end = at;
      while (end < line->size() && (std::isalnum(static_cast<unsigned char>((*line)[end])) || (*line)[end] == '_' ||
                                    static_cast<unsigned char>((*line)[end]) >= 0x80))
        ++end;
      // Both parts go through nameKey as in noteInterface, or the lookup would miss. Only file and
      // line are compared, not the column.
      auto places = declared.find({parser::nameKey(formal.unit), parser::nameKey(line->substr(at, end - at))});
      const std::string answered = place->locFName + ":" + std::to_string(place->locLine);
      if (places != declared.end() && places->second.contains(answered)) {
        ++counts.right;
      } else {
        ++counts.elsewhere;
      }
    }
    for (int64_t lineIndex = 0;; ++lineIndex) {
      auto line = lines.line(lineIndex);
      if (!line) break;
      int64_t codePoint = 0;
      for (std::size_t at = 0; at < line->size(); ++at) {
        // Continuation bytes do not advance codePoint, so it stays the number of code points
        // before the byte: in "é a" the a is at byte 3 but code point 2.
        if ((static_cast<unsigned char>((*line)[at]) & 0xC0) == 0x80) continue;
        if (identifierStart(*line, at)) {
          request.line = lineIndex;
          request.column = codePoint;
          auto answer = editorHoverAt(ide, *index, request);
          // Counted even when there is no answer at all; such a hover is not a notFound.
          ++counts.hovers;
          if (answer && answer->text.starts_with("Could not find identifier")) ++counts.notFound;
        }
        ++codePoint;
      }
    }
  };
  // The files on a few threads, largest first, each file's counts its own.
  std::vector<std::pair<const std::string*, const ParseResultPtr*>> work;
  // The entries point into parsed, which must stay unchanged until the threads are joined.
  for (const auto& library : parsed)
    for (const auto& [key, result] : library.files) work.emplace_back(&key, &result);
  // A large file taken last would keep one thread busy while the others had run out of work.
  std::sort(work.begin(), work.end(),
            [](const auto& a, const auto& b) { return (*a.second)->text->size() > (*b.second)->text->size(); });
  // Sized in advance, so no element moves while threads write, and each index belongs to one
  // thread.
  std::vector<Counts> perFile(work.size());
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t)
    threads.emplace_back([&] {
      // Each increment hands out an index once. A thread stops at its first index past the end, so
      // with 10 files and 6 threads next finishes at 16.
      for (std::size_t i = next++; i < work.size(); i = next++) countFile(*work[i].first, *work[i].second, perFile[i]);
    });
  // The counts may be summed only after every thread has ended.
  for (std::thread& thread : threads) thread.join();
  Counts total;
  for (const Counts& counts : perFile) {
    total.formals += counts.formals;
    total.right += counts.right;
    total.elsewhere += counts.elsewhere;
    total.nothing += counts.nothing;
    total.hovers += counts.hovers;
    total.notFound += counts.notFound;
  }
  const std::size_t files = work.size();
  const long formals = total.formals, right = total.right, elsewhere = total.elsewhere, nothing = total.nothing;
  const long hovers = total.hovers, notFound = total.notFound;
  std::printf("%zu files\n", files);
  std::printf("formals: %ld, to the instantiated unit's generic or port %ld, elsewhere %ld, nothing %ld\n", formals,
              right, elsewhere, nothing);
  std::printf("hovers at identifier starts: %ld, \"Could not find identifier\" %ld\n", hovers, notFound);
  return 0;
}

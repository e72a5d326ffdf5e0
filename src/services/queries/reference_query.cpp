#include "services/queries/reference_query.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <span>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "parser/lexical/name_key.h"
#include "parser/lexical/reserved_words.h"
#include "services/cache/parse_cache.h"
#include "services/cursor/text_pieces.h"
#include "services/cursor/word_places.h"
#include "services/index/held_parse.h"
#include "services/io/io_error.h"
#include "services/io/source_file.h"
#include "services/queries/aliased_word.h"
#include "services/queries/file_set.h"
#include "services/queries/index_files.h"
#include "services/queries/occurrence_denotation.h"
#include "services/queries/occurrence_table.h"
#include "services/queries/parse_occurrences.h"
#include "services/queries/words_spelled.h"
#include "services/denotation/scopes/context_uses.h"
#include "services/denotation/site/cursor_site.h"
#include "services/denotation/scopes/known_libraries.h"
#include "services/cache/request_parses.h"
#include "services/denotation/scopes/request_resolution.h"
#include "services/denotation/scopes/scope_locations.h"
#include "services/denotation/tree/located_at_line.h"
#include "services/denotation/tree/text_lines.h"
#include "services/denotation/types/kept_implicit_operations.h"
#include "services/denotation/types/type_marks.h"
#include "services/project/processor_count.h"
#include "services/threads/parallel_indices.h"
#include "syntax/declarative_items.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

bool samePlace(const Loc& a, const Loc& b) { return a.locFName == b.locFName && a.locLine == b.locLine; }
// Two declarations of one line are told apart by where their names stand, where both are known.
bool sameDeclaration(const Loc& a, const Loc& b) {
  return samePlace(a, b) && (a.name.line == 0 || b.name.line == 0 || a.name == b.name);
}

bool designUnit(const ScopeRow& row) { return row.designUnit; }

// Whether the word at `begin`..`end` of the text, on line `lineNumber` (from 1) after `before`, is
// the declaration's own name. Where its name's place is not known, any word of its line is.
bool isDeclaredName(const ParseResultPtr& parse, const Loc& declaration, int64_t lineNumber, std::string_view before) {
  if (parse->fileName != declaration.locFName) return false;
  if (declaration.name.line == 0) return lineNumber == declaration.locLine;
  return lineNumber == declaration.name.line && text::utf16Length(before) == declaration.name.character;
}

// Whether the word that ends at `end` of `code` is followed by `=>`, past comments: a named
// association's formal.
bool followedByArrow(std::string_view code, std::size_t end) {
  bool arrow = false;
  forEachTextPiece(code, end, [&](TextPiece piece, std::size_t begin, std::size_t, bool) {
    if (piece == TextPiece::Comment) return true;
    arrow = piece == TextPiece::OtherCode && code.compare(begin, 2, "=>") == 0;
    return false;
  });
  return arrow;
}

// The words of one resolving job at most: few enough that the jobs of a large text keep every
// thread busy, enough that handing them out costs little beside resolving them.
constexpr std::size_t kWordsPerJob = 256;

// Resolve on as many threads as the words ask for: one for every kRunsPerThread runs, up to every core.
constexpr int kThreadsAsWordsAsk = 0;
constexpr std::size_t kRunsPerThread = 16;

// The words of `text` (of the file whose parse is `parse`, asked about as `file`) spelled with
// `key`, each with its denotation: kept with the parse for these tables. The words are resolved on
// up to `threads` threads, in runs of neighbouring words whose denotations are merged in text order.
std::shared_ptr<const SpelledWords> wordsDenoting(const QueryContext& ide, const QueryTables& tables,
                                                  const std::string& file, const RequestText& text,
                                                  const ParseResultPtr& parse, const std::string& key, int threads,
                                                  ReferenceWork& work, bool formalsOnly) {
  // The formals alone are kept apart from all the words, under a key no name has.
  return spelledWordsOf(*parse, formalsOnly ? key + " =>" : key, tables.index, tables.scopes, [&] {
    std::vector<std::pair<std::size_t, std::size_t>> spelled;
    const std::string_view code = text;
    forEachWordSpelled(text, parse.get(), key, work.read, [&](std::size_t begin, std::size_t end) {
      if (!formalsOnly || followedByArrow(code, end)) spelled.emplace_back(begin, end);
    });
    work.spelled += spelled.size();
    work.resolved += spelled.size();
    std::vector<SpelledWords> runs((spelled.size() + kWordsPerJob - 1) / kWordsPerJob);
    // Another file's runs share threads only where they are many: the threads would mostly wait
    // on each other over the one parse.
    if (threads == kThreadsAsWordsAsk)
      threads = static_cast<int>(
          std::clamp<std::size_t>(runs.size() / kRunsPerThread, 1, static_cast<std::size_t>(processorCount())));
    forEachIndexOnThreads(runs.size(), threads, [&](std::size_t run) {
      // Neighbouring words mostly stand in one unit and see alike: what the unit's words see, and
      // what they find from the names they see, is kept for the run.
      const UnitSightsKept units;
      const ImplicitOperationsKept implicit;
      const std::size_t last = std::min(spelled.size(), (run + 1) * kWordsPerJob);
      for (std::size_t i = run * kWordsPerJob; i < last; ++i) {
        const auto [begin, end] = spelled[i];
        runs[run].add(begin, end,
                      occurrenceDenotation(ide, *tables.scopes, *tables.index, occurrenceAt(file, text, begin), parse));
      }
    });
    SpelledWords made;
    made.words.reserve(spelled.size());
    for (const SpelledWords& run : runs) made.append(run);
    return made;
  });
}

// An alias declaration whose aliased name is a use of the declaration asked about: the uses of
// the alias are uses of it too. `designator` is where the alias's name begins in the text.
struct AliasOfIt {
  std::string file;
  RequestText text;
  ParseResultPtr parse;
  std::size_t designator;
};

// A word spelled with the name asked about that denotes a declaration: `use`, the one asked about.
struct DenotingWord {
  std::size_t begin;
  std::size_t end;
  bool use;
};

// The table of what the words of `parse` denote, when it serves these tables and the text read as
// `file` for the words spelled with `key` that may denote `declaration`: made for these very
// tables, or for others it carries over to, where the change leaves the key and the declaration
// alone. A reserved word is in no table.
std::shared_ptr<const ParseOccurrences> occurrencesFor(const parser::ParseResult& parse, const QueryTables& tables,
                                                       const std::string& file, const std::string& key,
                                                       const Loc& declaration) {
  if (parser::isReservedWord(key)) return nullptr;
  std::shared_ptr<const ParseOccurrences> table = keptOccurrences(parse);
  if (!table || table->file() != file) return nullptr;
  if (table->tables().same(tables.index, tables.scopes)) return table;
  const TablesChange* change = tables.change.get();
  return carriesOver(*table, change, parse) && leavesAlone(*change, key, declaration.locFName) &&
                 !table->chosenByTypes(WordPlaces::hashOfKey(key))
             ? table
             : nullptr;
}

// The words of `code` spelled with `key` (of them, with `formalsOnly`, those followed by `=>`) that
// the table says denote `declaration` and, with `withOthers`, those that denote another, in text order.
std::vector<DenotingWord> wordsInTable(const ParseOccurrences& table, std::string_view code, const std::string& key,
                                       const Loc& declaration, bool formalsOnly, bool withOthers) {
  std::vector<DenotingWord> words;
  auto take = [&](std::span<const uint32_t> begins, bool use) {
    for (const uint32_t begin : begins) {
      const std::size_t end = wordEndFrom(code, begin);
      if (spells(code.substr(begin, end - begin), key) && (!formalsOnly || followedByArrow(code, end)))
        words.push_back(DenotingWord{begin, end, use});
    }
  };
  auto denotes = [&](const NamePlace& name) {
    return name.line == 0 || declaration.name.line == 0 || name == declaration.name;
  };
  table.forEachOnLine(declaration.locFName, declaration.locLine, [&](const NamePlace& name, auto begins) {
    if (denotes(name)) take(begins, true);
  });
  if (withOthers)
    table.forEachDenoted([&](const std::string& file, const ParseOccurrences::Denoted& denoted, auto begins) {
      if (file != declaration.locFName || denoted.line != declaration.locLine || !denotes(denoted.name))
        take(begins, false);
    });
  std::sort(words.begin(), words.end(), [](const DenotingWord& a, const DenotingWord& b) { return a.begin < b.begin; });
  return words;
}

// The words of `text` (of the file whose parse is `parse`, asked about as `file`) spelled with
// `key` that denote `declaration` and, with `withOthers`, another declaration, in text order: read
// from the parse's table where it holds them, else resolved. `held`, when given, is another parse
// of the same text, whose table serves as well.
std::vector<DenotingWord> denotingWords(const QueryContext& ide, const QueryTables& tables, const std::string& file,
                                        const RequestText& text, const ParseResultPtr& parse, const std::string& key,
                                        const Loc& declaration, int threads, ReferenceWork& work, bool formalsOnly,
                                        bool withOthers) {
  const std::string_view code = text;
  std::shared_ptr<const ParseOccurrences> table = occurrencesFor(*parse, tables, file, key, declaration);
  if (!table)
    if (ParseResultPtr held = heldParseOf(*tables.index, parse->fileName);
        held && held != parse && held->text && *held->text == code)
      table = occurrencesFor(*held, tables, file, key, declaration);
  std::vector<DenotingWord> words;
  if (table) {
    words = wordsInTable(*table, code, key, declaration, formalsOnly, withOthers);
    work.spelled += words.size();
    return words;
  }
  const std::shared_ptr<const SpelledWords> spelled =
      wordsDenoting(ide, tables, file, text, parse, key, threads, work, formalsOnly);
  std::vector<bool> denotes;
  for (const Loc& denotation : spelled->denotations) denotes.push_back(sameDeclaration(denotation, declaration));
  for (const SpelledWords::Word& word : spelled->words) {
    if (word.denotation < 0) continue;
    const bool use = denotes[static_cast<std::size_t>(word.denotation)];
    if (use || withOthers) words.push_back(DenotingWord{word.begin, word.end, use});
  }
  return words;
}

// The places of `text` (of the file whose parse is `parse`, asked about as `file`) where a word
// spelled with `key` denotes `declaration`, each at its name, in text order, named as the parse
// names its file; the declaration's own name is not among them. `aliases`, when given, gets the
// alias declarations that one of them is the aliased name of; `others`, the places of the words
// that denote another declaration.
std::vector<Loc> usesInText(const QueryContext& ide, const QueryTables& tables, const std::string& file,
                            const RequestText& text, const ParseResultPtr& parse, const std::string& key,
                            const Loc& declaration, int threads, ReferenceWork& work,
                            std::vector<AliasOfIt>* aliases = nullptr, bool formalsOnly = false,
                            std::vector<Loc>* others = nullptr) {
  const std::vector<DenotingWord> words =
      denotingWords(ide, tables, file, text, parse, key, declaration, threads, work, formalsOnly, others != nullptr);
  std::vector<Loc> uses;
  const std::string_view code = text;
  const text::LineIndex& lines = text.lines();
  for (const DenotingWord& word : words) {
    const bool use = word.use;
    const std::size_t line = lines.lineIndexOf(word.begin);
    const std::string_view before = code.substr(lines.lineStart(line), word.begin - lines.lineStart(line));
    const auto lineNumber = static_cast<int64_t>(line) + 1;
    const NamePlace name{static_cast<uint32_t>(lineNumber), text::utf16Length(before),
                         text::utf16Length(code.substr(word.begin, word.end - word.begin))};
    if (!use) {
      others->push_back(Loc{parse->fileName, lineNumber, name});
      continue;
    }
    if (isDeclaredName(parse, declaration, lineNumber, before)) continue;
    uses.push_back(Loc{parse->fileName, lineNumber, name});
    if (aliases)
      if (auto designator = aliasDesignatorBefore(code, word.begin))
        aliases->push_back(AliasOfIt{file, text, parse, *designator});
  }
  return uses;
}

// The key of the unit of `table` whose span, in the declaration's file, holds the declaration.
template <class Table, class Span>
std::optional<UnitKey> unitHolding(const Table& table, const Loc& declaration, Span span) {
  for (const auto* row : table.rowsOfFile(declaration.locFName)) {
    const auto& unit = span(row->rowValue);
    if (unit.start.line <= declaration.locLine && declaration.locLine <= unit.end.line) return row->rowKey;
  }
  return std::nullopt;
}

// Whether the text holds a word spelled with `key`: most files that may see a declaration never
// name it, and are not parsed for it.
bool mentions(std::string_view text, const std::string& key) {
  bool found = false;
  readWordsSpelled(text, key, [&](std::size_t, std::size_t) {
    found = true;
    return false;
  });
  return found;
}

// The parse of another file than the requested one, with its text, when the text names the key:
// the one the index holds, else the file read and parsed as the project reads it (none when it
// cannot be read, or does not parse).
std::optional<std::pair<RequestText, ParseResultPtr>> parseNaming(const QueryContext& ide, const Database& index,
                                                                  const std::string& file, const std::string& path,
                                                                  const std::string& key) {
  if (ParseResultPtr held = heldParseOf(index, file); held && held->succeeded() && held->text) {
    // A word of another spelling whose key hashes alike finds no word here, and so no use.
    if (!wordKeysOf(*held).mayHold(key)) return std::nullopt;
    std::shared_ptr<const text::LineIndex> lines(held, &held->lines());
    return std::pair{RequestText(held->text, std::move(lines)), held};
  }
  std::string text;
  try {
    auto opened = openSourceFile(path, file);
    auto* source = std::get_if<SourceFile>(&opened);
    if (!source || source->size() > static_cast<std::int64_t>(kRequestedFileLimit)) return std::nullopt;
    text = source->readAll();
  } catch (const IoError&) {
    return std::nullopt;
  }
  if (!mentions(text, key)) return std::nullopt;
  ParseResultPtr parse = parseCached(ide.parses->parseCache(), path, text);
  if (!parse || !parse->succeeded()) return std::nullopt;
  return std::pair{RequestText(std::move(text)), parse};
}

// Appends to `uses` the uses of the declaration in `files`, other files than the requested one, in
// their order. The files are read, parsed and resolved side by side on every core, and the runs of
// a file of very many words on every core too, as the request's own text's are (a file of a
// million uses). Where `wholly` is given, the files it lacks can name the declaration only as a
// named formal, and only those words of theirs are resolved.
void usesInOtherFiles(const QueryContext& ide, const QueryTables& tables, const FileSet& files,
                      const std::string& key, const Loc& declaration, ReferenceWork& work,
                      std::vector<AliasOfIt>* aliases, std::vector<Loc>& uses, const FileSet* wholly = nullptr) {
  const std::vector<const std::string*> ordered = files.inOrder();
  std::vector<std::vector<Loc>> found(ordered.size());
  std::vector<ReferenceWork> counted(ordered.size());
  std::vector<std::vector<AliasOfIt>> aliased(aliases ? ordered.size() : 0);
  forEachIndexOnThreads(ordered.size(), processorCount(), [&](std::size_t i) {
    const std::string& file = *ordered[i];
    const std::string path = ide.parses->keys().fileSystemPath(file);
    auto named = parseNaming(ide, *tables.index, file, path, key);
    if (named)
      found[i] = usesInText(ide, tables, path, named->first, named->second, key, declaration, kThreadsAsWordsAsk,
                            counted[i], aliases ? &aliased[i] : nullptr, wholly && !wholly->contains(file));
  });
  for (std::vector<AliasOfIt>& each : aliased)
    aliases->insert(aliases->end(), std::make_move_iterator(each.begin()), std::make_move_iterator(each.end()));
  // Each file's places are moved to where they stand in the list side by side: a common name's
  // are hundreds of thousands.
  std::vector<std::size_t> at(ordered.size() + 1, uses.size());
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    at[i + 1] = at[i] + found[i].size();
    work += counted[i];
  }
  uses.resize(at.back());
  forEachIndexOnThreads(ordered.size(), processorCount(), [&](std::size_t i) {
    std::move(found[i].begin(), found[i].end(), uses.begin() + static_cast<std::ptrdiff_t>(at[i]));
    std::vector<Loc>().swap(found[i]);
  });
}

// The units whose names open a package's declarations elsewhere: the package, its instances, and
// the context declarations whose use clauses (or those of the contexts they name) name one of them.
std::set<std::string> unitsOpening(const Database& index, const UnitKey& package) {
  std::set<std::string> units{package.unit};
  index.packageInstanceTable.forEachRow([&](int64_t, const auto& row) {
    if (instantiatedPackageKey(index, row.rowKey) == package) units.insert(row.rowKey.unit);
  });
  index.contextTable.forEachRow([&](int64_t, const auto& row) {
    const ContextSources sources{index, nullptr, &row.rowKey.library};
    for (const syntax::Spanned<syntax::Use>* use : contextUses(sources, row.rowValue.contextClause))
      if (units.contains(parser::nameKey(use->value.usePackage.value))) units.insert(row.rowKey.unit);
  });
  return units;
}

// A look-up of a file's rows costs about as much as checking this many rows' files.
constexpr std::size_t kRowsPerFileLookup = 8;

// Whether `files` are few beside the rows of `table`: looked up file by file, not in one pass.
template <class Table>
bool fewBeside(const FileSet& files, const Table& table) {
  return files.size() * kRowsPerFileLookup < table.rowCount();
}

// The rows of `table` in the files `files`: looked up file by file where the files are few beside
// the table's rows, else found in one pass over the table (a package that every file uses).
template <class Table>
std::vector<const typename Table::TableRow*> rowsInFiles(const Table& table, const FileSet& files) {
  std::vector<const typename Table::TableRow*> rows;
  if (fewBeside(files, table)) {
    for (const std::string* file : files.inOrder()) {
      const auto inFile = table.rowsOfFile(*file);
      rows.insert(rows.end(), inFile.begin(), inFile.end());
    }
  } else {
    table.forEachRow([&](int64_t, const auto& row) {
      if (files.contains(row.rowFile.str())) rows.push_back(&row);
    });
  }
  return rows;
}

// The files of the secondary units of the units that `files` declare: a package's body and an
// entity's architectures, which see what their unit's context clause opens. Looked up file by file
// where the files are few, else read from the links of the index's files.
FileSet withSecondaryUnits(const std::shared_ptr<const Database>& indexHeld, FileSet files) {
  const Database& index = *indexHeld;
  if (!fewBeside(files, index.packageTable)) {
    const std::shared_ptr<const IndexFiles> linked = IndexFiles::of(indexHeld);
    std::vector<const std::string*> secondary;
    files.forEach([&](const std::string& file) {
      if (const auto* ofFile = linked->secondaryFilesOf(file))
        secondary.insert(secondary.end(), ofFile->begin(), ofFile->end());
    });
    for (const std::string* file : secondary) files.insert(*file);
    return files;
  }
  const auto packages = rowsInFiles(index.packageTable, files);
  const auto entities = rowsInFiles(index.entityTable, files);
  for (const auto* row : packages)
    for (const auto* body : index.packageBodyTable.rowsWithKey(row->rowKey)) files.insert(body->rowFile.str());
  for (const auto* row : entities)
    for (const auto* architecture : index.architectureTable.rowsWithKey(row->rowKey))
      files.insert(architecture->rowFile.str());
  return files;
}

// Whether a library clause of the unit whose lines hold line `line` (from 0) of the parse, or the
// language itself, makes the library `name` (a key) visible.
bool libraryVisibleAt(const parser::ParseResult& parse, std::size_t line, std::string_view name) {
  if (name == "work" || name == "std") return true;
  const auto unit = designUnitAtLine(static_cast<int64_t>(line), parse.designFile);
  if (!unit) return false;
  for (const auto& item : unit->contextClause)
    if (const auto* clause = std::get_if<syntax::LibTop>(&item.value))
      for (const auto& each : clause->library.libraryNames)
        if (parser::nameKey(each.value) == name) return true;
  return false;
}

// The key of the name written just before the word that begins at `begin` of `code` and a dot
// (`lib.word`, spaces allowed around the dot); empty where none is.
std::string prefixKeyBefore(std::string_view code, std::size_t begin) {
  std::size_t at = begin;
  auto spaces = [&] {
    while (at > 0 && (code[at - 1] == ' ' || code[at - 1] == '\t')) --at;
  };
  spaces();
  if (at == 0 || code[at - 1] != '.') return {};
  --at;
  spaces();
  const std::size_t end = at;
  while (at > 0 && parser::isWordOrNonAsciiByte(parser::byteAt(code, at - 1))) --at;
  return parser::nameKey(code.substr(at, end - at));
}

// Whether every word of the text spelled with `key` stands where one of `rows` does, each written
// after the name of a library its unit sees (`lib.key`). Where `key` names a single design unit of
// the project, such a word names that unit or none, and the rows stand as recorded: the words need
// not be resolved.
bool onlyRowsAfterLibraries(const RequestText& text, const parser::ParseResult& parse, const std::string& key,
                            const std::vector<Loc>& rows, ReferenceWork& work) {
  const std::string_view code = text;
  const text::LineIndex& lines = text.lines();
  bool only = true;
  readWordsSpelled(code, key, [&](std::size_t begin, std::size_t) {
    const std::size_t line = lines.lineIndexOf(begin);
    const uint32_t column = text::utf16Length(code.substr(lines.lineStart(line), begin - lines.lineStart(line)));
    const bool recorded = std::any_of(rows.begin(), rows.end(), [&](const Loc& row) {
      return row.locLine == static_cast<int64_t>(line) + 1 && row.name.character == column;
    });
    only = recorded && libraryVisibleAt(parse, line, prefixKeyBefore(code, begin));
    return only;
  });
  work.read += code.size();
  return only;
}

// The places a design unit's scope table rows record, each other file's with the places where a
// selected name (`lib.pkg.x`) of it uses the unit, which the tables do not record, but for the rows
// whose name denotes another declaration (a component's instance, not an entity's). The files of
// `secondary` (the unit's body or architectures) are read after the others. `onlyUnit`: the
// declaration is the one design unit the project declares under `key`.
std::vector<Loc> withSelectedUses(const QueryContext& ide, const QueryTables& tables, const std::vector<Loc>& recorded,
                                  const FileSet& secondary, const std::string& ownFile,
                                  const std::string& key, const Loc& declaration, bool onlyUnit, ReferenceWork& work) {
  // The other files in the order of their first recorded place, then the secondary units' files;
  // each with its recorded places, in their order.
  std::vector<std::string> files;
  std::vector<std::vector<Loc>> placed;
  std::unordered_map<std::string, std::size_t> fileIndex;
  auto slotOf = [&](const std::string& file) {
    auto [at, added] = fileIndex.try_emplace(file, files.size());
    if (added) {
      files.push_back(file);
      placed.emplace_back();
    }
    return at->second;
  };
  for (const Loc& place : recorded)
    if (place.locFName != ownFile) placed[slotOf(place.locFName)].push_back(place);
  for (const std::string* file : secondary.inOrder())
    if (*file != ownFile) slotOf(*file);
  std::vector<ReferenceWork> counted(files.size());
  auto inOrder = [](std::vector<Loc>& places) {
    std::stable_sort(places.begin(), places.end(), [](const Loc& a, const Loc& b) {
      return std::pair(a.locLine, a.name.character) < std::pair(b.locLine, b.name.character);
    });
  };
  forEachIndexOnThreads(files.size(), processorCount(), [&](std::size_t i) {
    std::vector<Loc>& inFile = placed[i];
    const std::string path = ide.parses->keys().fileSystemPath(files[i]);
    auto named = parseNaming(ide, *tables.index, files[i], path, key);
    if (!named) return;
    // Most files name a unit only where their rows do (`use lib.pkg.all;`).
    if (onlyUnit && !inFile.empty() && onlyRowsAfterLibraries(named->first, *named->second, key, inFile, counted[i])) {
      inOrder(inFile);
      return;
    }
    std::vector<Loc> others;
    std::vector<Loc> uses =
        usesInText(ide, tables, path, named->first, named->second, key, declaration, kThreadsAsWordsAsk, counted[i],
                   nullptr, false, &others);
    std::erase_if(inFile, [&](const Loc& row) {
      return std::any_of(others.begin(), others.end(), [&](const Loc& other) {
        return other.locLine == row.locLine && other.name.character == row.name.character;
      });
    });
    for (Loc& use : uses) {
      const bool known = std::any_of(inFile.begin(), inFile.end(), [&](const Loc& each) {
        return each.locLine == use.locLine && each.name.character == use.name.character;
      });
      if (!known) inFile.push_back(std::move(use));
    }
    inOrder(inFile);
  });
  // Each other file's places stand where its first row stood; the secondary units' files after all.
  std::vector<Loc> out;
  out.reserve(recorded.size());
  std::vector<bool> done(files.size());
  for (const Loc& place : recorded) {
    if (place.locFName == ownFile) {
      out.push_back(place);
      continue;
    }
    const std::size_t i = fileIndex.at(place.locFName);
    if (done[i]) continue;
    done[i] = true;
    out.insert(out.end(), std::make_move_iterator(placed[i].begin()), std::make_move_iterator(placed[i].end()));
  }
  for (std::size_t i = 0; i < files.size(); ++i)
    if (!done[i])
      out.insert(out.end(), std::make_move_iterator(placed[i].begin()), std::make_move_iterator(placed[i].end()));
  for (const ReferenceWork& each : counted) work += each;
  return out;
}

// The files that may see a package's declarations: those that the scope tables record using the
// package, an instance of it or a context that opens it, and those units' own files.
FileSet filesSeeingPackage(const QueryTables& tables, const UnitKey& package) {
  FileSet files;
  // A file's rows come together and share their file's name: each name is looked up once.
  const std::string* last = nullptr;
  auto add = [&](const ScopeTable::TableRow* row) {
    if (&row->rowFile.str() != last) files.insert(*(last = &row->rowFile.str()));
  };
  for (const std::string& unit : unitsOpening(*tables.index, package)) {
    for (const ScopeTable::TableRow* row : tables.scopes->referenceTable.rowsWithKey(unit)) add(row);
    for (const ScopeTable::TableRow* row : tables.scopes->declarationTable.rowsWithKey(unit)) add(row);
  }
  return withSecondaryUnits(tables.index, std::move(files));
}

// The files that may name a package's declaration `key` by an expanded name (`lib.pkg.x`), which
// needs no use clause: those whose words hold both the package's name and `key`, told by the keys
// of the words of the parses the index keeps. Each parse is looked at once, side by side on every
// core: just after the project is loaded, the keys of most parses are not made yet.
FileSet filesNamingPackage(const std::shared_ptr<const Database>& index, const UnitKey& package,
                           const std::string& key) {
  const std::shared_ptr<const IndexFiles> held = IndexFiles::of(index);
  const auto& parses = held->parses();
  std::vector<char> naming(parses.size());
  forEachIndexOnThreads(naming.size(), processorCount(), [&](std::size_t i) {
    const WordKeys& keys = wordKeysOf(*parses[i].first);
    naming[i] = keys.mayHold(package.unit) && keys.mayHold(key);
  });
  FileSet files;
  for (std::size_t i = 0; i < parses.size(); ++i)
    if (naming[i]) files.insert(*parses[i].second);
  return files;
}

// The items of `items` (located, in text order) whose lines hold `line`, found by halving: a
// package may declare hundreds of thousands.
template <class Item>
std::span<const Item> itemsHoldingLine(const syntax::List<Item>& items, int64_t line) {
  auto before = [&](const Item& item) { return static_cast<int64_t>(item.end.line) < line; };
  const Item* first = std::partition_point(items.begin(), items.end(), before);
  const Item* last = first;
  while (last != items.end() && static_cast<int64_t>(last->start.line) <= line) ++last;
  return {first, last};
}

// Calls `f(node, parse)` for each declaration of the kinds `Nodes` that the package declares on
// the lines that hold the declaration's, `parse` the package's (null where the index keeps none).
template <class... Nodes, class F>
void forEachPackageDeclarationAt(const Database& index, const UnitKey& package, const Loc& declaration, F&& f) {
  for (const auto* row : index.packageTable.rowsWithKey(package)) {
    const parser::ParseResult* parse = row->rowValue.parsed.get();
    if (row->rowFile != declaration.locFName || !row->rowValue.importer.packageUnit.value) continue;
    syntax::forEachDeclaration<Nodes...>(
        itemsHoldingLine(row->rowValue.importer.packageUnit.value->packageDecls, declaration.locLine),
        [&](const auto& node, const auto&) { f(node, parse); });
  }
}

// Whether the declaration stands in the declaration of a record type or a protected type of the
// package: an element or a method, which an object of the type selects wherever the object is
// seen, also where the package is not.
bool memberOfPackageType(const Database& index, const UnitKey& package, const Loc& declaration) {
  bool member = false;
  forEachPackageDeclarationAt<syntax::TypeDecl>(
      index, package, declaration, [&](const syntax::TypeDecl& type, const parser::ParseResult*) {
        member = member || type.protectedPart == syntax::ProtectedPart::Declaration ||
                 (type.typeDefinition && std::holds_alternative<syntax::Record>(*type.typeDefinition));
      });
  return member;
}

// Whether the declaration is a parameter of a subprogram that the package declares.
bool parameterOfPackageSubprogram(const Database& index, const UnitKey& package, const Loc& declaration) {
  bool parameter = false;
  forEachPackageDeclarationAt<syntax::FunctionDecl, syntax::ProcedureDecl>(
      index, package, declaration, [&](const auto& subprogram, const parser::ParseResult* parse) {
        if (!parse) return;
        auto isIt = [&](std::string_view name) {
          parameter = parameter || namePlaceOfView(*parse, name) == declaration.name;
        };
        for (const auto& each : subprogram.parameters) {
          if constexpr (std::is_same_v<std::decay_t<decltype(subprogram)>, syntax::FunctionDecl>)
            for (const syntax::ParameterName& name : each.names) isIt(name.name);
          else
            for (std::string_view name : each.names) isIt(name);
        }
      });
  return parameter;
}

// The files that see the packages declared in `files` (other than `package`): where an object of
// `package`'s types that those packages declare is seen.
FileSet filesSeeingPackagesOf(const QueryTables& tables, const UnitKey& package, const FileSet& files) {
  FileSet seeing;
  for (const auto* row : rowsInFiles(tables.index->packageTable, files))
    if (row->rowKey != package) seeing.merge(filesSeeingPackage(tables, row->rowKey));
  return seeing;
}

// Whether a package declares an instance of `generic`, the package that `generic` names.
bool declaresInstanceOf(const PackageEntry& package, const UnitKey& generic) {
  for (const auto& [key, symbols] : package.importer.declarations.table())
    for (const Symbol& symbol : symbols)
      if (const auto* instance = std::get_if<PackageInstanceS>(&symbol.symbolKind))
        if (parser::nameKey(instance->instance->instantiatedPackage) == generic.unit) return true;
  return false;
}

// The files that may see a package's declarations: the files seeing the package, and those seeing
// another package, declared in one of them, that declares an instance of it (`package inner is new
// work.gp ...`: `inner.x`). The elements and methods of its types are also reached through objects
// that other packages declare: filesSeeingPackagesOf.
FileSet filesSeeingPackageItems(const QueryTables& tables, const UnitKey& package) {
  FileSet files = filesSeeingPackage(tables, package);
  std::vector<const UnitKey*> instantiating;
  if (fewBeside(files, tables.index->packageTable)) {
    for (const auto* row : rowsInFiles(tables.index->packageTable, files))
      if (row->rowKey != package && declaresInstanceOf(row->rowValue, package)) instantiating.push_back(&row->rowKey);
  } else if (const auto* rows = IndexFiles::of(tables.index)->packagesInstantiating(package.unit)) {
    // Most packages are seen by most files: those declaring an instance are found among the few
    // that do, not among all the files' packages.
    for (const auto* row : *rows)
      if (row->rowKey != package && files.contains(row->rowFile.str())) instantiating.push_back(&row->rowKey);
  }
  for (const UnitKey* key : instantiating) files.merge(filesSeeingPackage(tables, *key));
  return files;
}

// The files that may see an entity's generics, ports and declarations: the entity's own, those of
// its architectures, and those that the scope tables record instantiating a unit of its name,
// whose maps name its generics and ports as formals.
FileSet filesSeeingEntity(const QueryTables& tables, const UnitKey& entity) {
  const Database& index = *tables.index;
  FileSet files;
  for (const auto* row : index.entityTable.rowsWithKey(entity)) files.insert(row->rowFile.str());
  for (const auto* row : index.architectureTable.rowsWithKey(entity)) files.insert(row->rowFile.str());
  for (const ScopeTable::TableRow* row : tables.scopes->referenceTable.rowsWithKey(entity.unit))
    files.insert(row->rowFile.str());
  return files;
}

// Aliases of aliases followed at most: `depth` of the first alias is 1.
constexpr int kAliasDepth = 4;

// The references of the name at the request's cursor, `parse` the parse of the request's text, and
// the uses through the non-object aliases of what it denotes, but for those of the declarations in
// `visited` (to which each declaration asked about is added).
std::vector<Loc> referencesIn(const QueryContext& ide, const QueryTables& tables, const RequestLocation& request,
                              const ParseResultPtr& parse, ReferenceWork& counted, bool withDeclaration,
                              std::vector<Loc>& visited, int depth) {
  const ScopeTables& scopes = *tables.scopes;
  const Database& index = *tables.index;
  auto line = request.contents.line(request.line);
  if (!line) return {};
  const std::string key = parser::nameKey(identifierAt(*line, requestCursorIn(request, *line).offset));
  if (key.empty()) return {};
  std::vector<Loc> recorded = openTextLocations(scopes, key, parse, &ScopeFileRows::references);
  bool aliased = false;
  auto declaration = occurrenceDenotation(ide, scopes, index, request, parse, &aliased);
  if (!declaration || !parse || !parse->succeeded()) {
    if (withDeclaration && declaration) recorded.insert(recorded.begin(), *declaration);
    return recorded;
  }
  visited.push_back(*declaration);
  std::vector<AliasOfIt> aliasesOfIt;
  std::vector<AliasOfIt>* aliases = aliased && depth < kAliasDepth ? &aliasesOfIt : nullptr;
  std::vector<Loc> inText = usesInText(ide, tables, request.file, request.contents, parse, key, *declaration,
                                       processorCount(), counted, aliases);
  // The answer is gathered in place, the declaration first where asked for: it may hold hundreds
  // of thousands of places, which every move or insertion at its front would copy again.
  std::vector<Loc> places;
  if (withDeclaration) places.push_back(*declaration);
  auto append = [&](std::vector<Loc>& more) {
    places.insert(places.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  };
  // Other files name a design unit or a package's declaration: a unit where the scope tables record
  // its instantiations and use clauses, a package's declaration wherever the package is used.
  const std::vector<Loc> units =
      openTextLocations(scopes, key, parse, &ScopeFileRows::declarations, &designUnit);
  if (std::any_of(units.begin(), units.end(), [&](const Loc& unit) { return samePlace(unit, *declaration); })) {
    // Another file's recorded places stand where they were; the text's own uses where its first
    // recorded place stood, else after the others. A unit's own file tells the secondary units
    // that name it: a package's body, an entity's architectures.
    FileSet secondary;
    if (unitHolding(index.packageTable, *declaration,
                    [](const PackageEntry& entry) -> auto& { return entry.importer.packageUnit; }) ||
        unitHolding(index.entityTable, *declaration, [](const EntityEntry& entry) -> auto& { return entry.importer; }))
      secondary = withSecondaryUnits(tables.index, {declaration->locFName});
    const bool onlyUnit = units.size() == 1;
    recorded = withSelectedUses(ide, tables, recorded, secondary, parse->fileName, key, *declaration, onlyUnit, counted);
    bool placed = false;
    for (Loc& place : recorded) {
      if (place.locFName != parse->fileName) {
        places.push_back(std::move(place));
      } else if (!placed) {
        placed = true;
        append(inText);
      }
    }
    if (!placed) append(inText);
  } else {
    // What a package declares (its items, their elements, literals and parameters) is seen where
    // the package is used, an entity's generics, ports and declarations in its architectures and
    // as the formals of its instantiations.
    FileSet files;
    // A parameter of a package's subprogram is named in the package and its body, elsewhere only
    // as a formal of a call.
    std::optional<FileSet> wholly;
    if (auto package = unitHolding(index.packageTable, *declaration,
                                   [](const PackageEntry& entry) -> auto& { return entry.importer.packageUnit; })) {
      files = filesSeeingPackageItems(tables, *package);
      files.merge(filesNamingPackage(tables.index, *package, key));
      if (memberOfPackageType(index, *package, *declaration))
        files.merge(filesSeeingPackagesOf(tables, *package, files));
      else if (parameterOfPackageSubprogram(index, *package, *declaration))
        wholly = withSecondaryUnits(tables.index, {declaration->locFName});
    } else if (auto entity = unitHolding(index.entityTable, *declaration,
                                         [](const EntityEntry& entry) -> auto& { return entry.importer; })) {
      files = filesSeeingEntity(tables, *entity);
    }
    files.erase(parse->fileName);
    append(inText);
    usesInOtherFiles(ide, tables, files, key, *declaration, counted, aliases, places, wholly ? &*wholly : nullptr);
  }
  // The uses of each alias that names it, after its own.
  for (const AliasOfIt& alias : aliasesOfIt) {
    const RequestLocation at = occurrenceAt(alias.file, alias.text, alias.designator);
    auto named = occurrenceDenotation(ide, scopes, index, at, alias.parse);
    auto seen = [&](const Loc& each) { return named && sameDeclaration(each, *named); };
    if (!named || std::any_of(visited.begin(), visited.end(), seen)) continue;
    std::vector<Loc> through = referencesIn(ide, tables, at, alias.parse, counted, false, visited, depth + 1);
    append(through);
  }
  return places;
}

}  // namespace

std::vector<Loc> referencesAt(const QueryContext& ide, const QueryTables& tables, const RequestLocation& request,
                              ReferenceWork* work, bool withDeclaration) {
  // Each file's library is found once for all the words that ask it.
  const QueryContext known = withKnownLibraries(ide);
  // The places are the text's own: an earlier text's parse would misplace them.
  ParseResultPtr parse = ide.parses->parsedTextForRequest(request.file, request.contents);
  ReferenceWork counted;
  std::vector<Loc> visited;
  std::vector<Loc> places = referencesIn(known, tables, request, parse, counted, withDeclaration, visited, 0);
  if (work) *work = counted;
  return places;
}

void makeReferenceTables(const parser::ParseResult& parse) {
  if (!parse.succeeded() || !parse.text) return;
  keepOpenTextRows(parse);
  wordKeysOf(parse);
}

void makeWordKeys(const parser::ParseResult& parse) {
  if (parse.succeeded() && parse.text) wordKeysOf(parse);
}

}  // namespace corvane::services

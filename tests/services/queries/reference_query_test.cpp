// References of an entity's generics and ports and of design units in the other files of the
// project, read from disk: only the files that may see the declaration are looked at, and of their
// words only those spelled with the name are resolved, none where a unit's recorded rows tell it.

#include "services/queries/reference_query.h"
#include "services/queries/open_text_tables.h"
#include "services/queries/parse_occurrences.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "parser/design_file.h"
#include "services/index/held_parse.h"
#include "services/model/project_model.h"
#include "services/project/library_patterns.h"
#include "services/cache/request_parses.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

const char* kGauge =
    "entity gauge is\n"                                   // 1
    "  generic (N : natural := 2);\n"                     // 2
    "  port (clk : in bit; q : out natural);\n"           // 3
    "end entity;\n";                                      // 4
const char* kGaugeRtl =
    "architecture rtl of gauge is\n"                      // 1
    "begin\n"                                             // 2
    "  q <= N when clk = '1' else 0;\n"                   // 3
    "end architecture;\n";                                // 4
const char* kHost =
    "entity host is\n"                                    // 1
    "end entity;\n"                                       // 2
    "architecture rtl of host is\n"                       // 3
    "  signal clk : bit;\n"                               // 4
    "  signal q : natural;\n"                             // 5
    "begin\n"                                             // 6
    "  u : entity work.gauge generic map (N => 3) port map (clk => clk, q => q);\n"  // 7
    "end architecture;\n";                                // 8
// A unit that cannot see the entity: its words are never looked at.
const char* kOther =
    "entity other is\n"                                   // 1
    "  port (clk : in bit);\n"                            // 2
    "end entity;\n"                                       // 3
    "architecture rtl of other is\n"                      // 4
    "begin\n"                                             // 5
    "  assert clk = '1' or clk = '0';\n"                  // 6
    "end architecture;\n";                                // 7

// A project of one library, lib_a, of the files given, written out and loaded.
class ReferenceProject : public ::testing::Test {
 protected:
  void load(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::vector<std::pair<std::string, ParseResultPtr>> files;
    for (const auto& [file, text] : texts) {
      dir_.write(file, text);
      files.emplace_back(file, parser::runDesignFileParser(file, text));
      parses_.push_back(files.back().second);
    }
    loadProjectModel(model_, {{"lib_a", files}}, 1);
    SourceKeys keys(dir_.path());
    ide_.pathMapping = [keys](const std::string& path) { return keys.keyOf(path); };
    ide_.libraryPatterns = buildLibraryPatterns("/nonexistent", {{"lib_a", {"a/*.vhd"}}});
    ide_.parses = std::make_shared<RequestParses>(keys);
  }

  // What every word of every file denotes, resolved ahead as a served project does.
  void makeOccurrenceTables() {
    for (const ParseResultPtr& parse : parses_)
      makeOccurrences(ide_, model_.index.load(), model_.scopes.load(), parse,
                      ide_.parses->keys().fileSystemPath(parse->fileName), [] { return true; });
  }
  // The same brought to `tables`, as a served project's work ahead does after a change.
  void refreshOccurrenceTables(const QueryTables& tables) {
    for (const ParseResultPtr& loaded : parses_)
      if (ParseResultPtr parse = heldParseOf(*tables.index, loaded->fileName))
        refreshOccurrences(ide_, tables.index, tables.scopes, tables.change, parse,
                           ide_.parses->keys().fileSystemPath(parse->fileName), [] { return true; });
  }

  // The references of the name at (line, column), both from 0, of `text` of `file`, each as
  // "file:line:column".
  std::vector<std::string> referencesIn(const char* file, const std::string& text, int64_t line, int64_t column,
                                        ReferenceWork* work) {
    return referencesIn(file, text, line, column, work, QueryTables{model_.index.load(), model_.scopes.load(), nullptr, nullptr});
  }
  // The same, against `tables`.
  std::vector<std::string> referencesIn(const char* file, const std::string& text, int64_t line, int64_t column,
                                        ReferenceWork* work, const QueryTables& tables) {
    std::vector<std::string> out;
    const RequestLocation request{dir_ / file, text, line, column};
    for (const Loc& loc : referencesAt(ide_, tables, request, work))
      out.push_back(loc.locFName.substr(loc.locFName.rfind('/') + 1) + ":" + std::to_string(loc.locLine) + ":" +
                    std::to_string(loc.name.character));
    return out;
  }

  testing::TempDir dir_;
  std::vector<ParseResultPtr> parses_;
  ProjectModel model_;
  QueryContext ide_;
};

class EntityReferences : public ReferenceProject {
 protected:
  EntityReferences() {
    load({{"a/gauge.vhd", kGauge}, {"a/gauge_rtl.vhd", kGaugeRtl}, {"a/host.vhd", kHost}, {"a/other.vhd", kOther}});
  }

  // The references of the name at (line, column), both from 0, of the gauge's text (or of `text`
  // of `file`).
  std::vector<std::string> references(int64_t line, int64_t column, ReferenceWork* work = nullptr,
                                      const char* file = "a/gauge.vhd", const std::string& text = kGauge) {
    return referencesIn(file, text, line, column, work);
  }
};

TEST_F(EntityReferences, AreFoundInTheArchitecturesAndTheInstantiationsFormals) {
  using V = std::vector<std::string>;
  // The formal of the map, not the actual, nor the host's own signal, nor the other entity's port.
  EXPECT_EQ(references(2, 9), (V{"gauge_rtl.vhd:3:14", "host.vhd:7:55"}));
  EXPECT_EQ(references(2, 23), (V{"gauge_rtl.vhd:3:2", "host.vhd:7:67"}));
  EXPECT_EQ(references(1, 12), (V{"gauge_rtl.vhd:3:7", "host.vhd:7:37"}));
}

// Each word is resolved once: a second request reads what the first found.
TEST_F(EntityReferences, LookOnlyAtTheWordsSpelledWithTheNameInTheFilesThatSeeTheEntity) {
  ReferenceWork work;
  const std::vector<std::string> first = references(2, 9, &work);
  EXPECT_EQ(work.spelled, 5u);  // the declaration's, the architecture's, the host's three
  EXPECT_EQ(work.resolved, 5u);
  ReferenceWork again;
  EXPECT_EQ(references(2, 9, &again), first);
  EXPECT_EQ(again.spelled + again.resolved, 0u);
}

// Once every word is resolved ahead, a request resolves none, the formals of a map among them and
// the words of a file of architectures alone.
TEST_F(EntityReferences, ReadTheWordsResolvedAhead) {
  using V = std::vector<std::string>;
  makeOccurrenceTables();
  ReferenceWork port;
  ReferenceWork generic;
  EXPECT_EQ(references(2, 9, &port), (V{"gauge_rtl.vhd:3:14", "host.vhd:7:55"}));
  EXPECT_EQ(references(1, 12, &generic), (V{"gauge_rtl.vhd:3:7", "host.vhd:7:37"}));
  EXPECT_EQ(port.resolved + generic.resolved, 0u);
}

// An editor's text in place of its file's: what was resolved ahead still serves the words that no
// changed text spells, where the declaration is not in a changed file.
TEST_F(EntityReferences, ReadTheWordsResolvedAheadThatAnEditedTextLeavesAlone) {
  makeOccurrenceTables();
  OpenTextTables open(std::shared_ptr<const ProjectModel>(&model_, [](const ProjectModel*) {}));
  auto editing = [&](const char* file, const std::string& text) {
    return open.tablesWith({{file, {"lib_a", parser::runDesignFileParser(file, text)}}});
  };
  using V = std::vector<std::string>;
  const std::string above = "-- a line above\n";
  struct Case {
    const char* what;
    const char* edited;
    std::string text;
    const char* asked;  // the file whose text is asked about: the edited one's, else the gauge's
    int64_t line;
    int64_t column;
    V uses;
    std::size_t resolved;
  };
  const std::vector<Case> cases{
      {"the declaration moved down a line: its uses are resolved again", "a/gauge.vhd", above + kGauge,
       "a/gauge.vhd", 2, 12, V{"gauge_rtl.vhd:3:7", "host.vhd:7:37"}, 3},
      {"another file edited, which spells no word of the name", "a/other.vhd", above + kOther, "a/gauge.vhd", 1, 12,
       V{"gauge_rtl.vhd:3:7", "host.vhd:7:37"}, 0},
      {"another file edited, which spells the name", "a/other.vhd", above + kOther, "a/gauge.vhd", 2, 9,
       V{"gauge_rtl.vhd:3:14", "host.vhd:7:55"}, 5},
  };
  for (const Case& c : cases) {
    const std::string text = std::string(c.asked) == c.edited ? c.text : std::string(kGauge);
    ReferenceWork work;
    EXPECT_EQ(referencesIn(c.asked, text, c.line, c.column, &work, *editing(c.edited, c.text)), c.uses) << c.what;
    EXPECT_EQ(work.resolved, c.resolved) << c.what;
  }
}

// An editor's text that is its file's reads the words resolved ahead in the file's parse, also
// those resolved after the text was opened.
TEST_F(EntityReferences, ReadTheWordsResolvedAheadInAnOpenTextThatIsItsFiles) {
  OpenTextTables open(std::shared_ptr<const ProjectModel>(&model_, [](const ProjectModel*) {}));
  const std::shared_ptr<const QueryTables> tables =
      open.tablesWith({{"a/host.vhd", {"lib_a", parser::runDesignFileParser("a/host.vhd", kHost)}}});
  makeOccurrenceTables();
  ReferenceWork work;
  EXPECT_EQ(referencesIn("a/gauge.vhd", kGauge, 1, 12, &work, *tables),
            (std::vector<std::string>{"gauge_rtl.vhd:3:7", "host.vhd:7:37"}));
  EXPECT_EQ(work.resolved, 0u);
}

// An edited text is answered with its own places, although its parse is not made yet when the
// request comes and the file's latest parse is of the text before the edit.
TEST_F(EntityReferences, OfAnEditedTextStandWhereItPutsThem) {
  ide_.parses = std::make_shared<RequestParses>(SourceKeys(dir_.path()), TextParser{}, std::chrono::milliseconds(0));
  using V = std::vector<std::string>;
  EXPECT_EQ(references(3, 9, nullptr, "a/host.vhd", kHost), (V{"host.vhd:7:62"}));
  const std::string edited = std::string("-- a line above\n") + kHost;
  EXPECT_EQ(references(4, 9, nullptr, "a/host.vhd", edited), (V{"host.vhd:8:62"}));
}

// A package used by its name in use clauses and a selected name, and an entity whose name another
// file's instance uses for a component of a package.
const char* kUnits[][2] = {
    {"a/p.vhd", "package p is\n  constant c : bit := '0';\nend package;\n"},
    {"a/u1.vhd", "use work.p.all;\nentity u1 is\nend entity;\n"},
    {"a/u2.vhd",
     "library lib_a;\nuse lib_a.p.all;\nentity u2 is\nend entity;\narchitecture a of u2 is\n"
     "  constant k : bit := lib_a.p.c;\nbegin\nend architecture;\n"},
    {"a/e.vhd", "entity e is\nend entity;\n"},
    {"a/comps.vhd", "package comps is\n  component e is\n  end component;\nend package;\n"},
    {"a/host.vhd",
     "use work.comps.all;\nentity host is\nend entity;\narchitecture a of host is\nbegin\n  u : e;\n"
     "end architecture;\n"},
};

class UnitReferences : public ReferenceProject {
 protected:
  UnitReferences() {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [file, text] : kUnits) texts.emplace_back(file, text);
    load(texts);
  }

  // The references of the name at (line, column), both from 0, of the file `index` of kUnits.
  std::vector<std::string> references(std::size_t index, int64_t line, int64_t column, ReferenceWork& work) {
    return referencesIn(kUnits[index][0], kUnits[index][1], line, column, &work);
  }
};

// A project of its own, beside a test's, for the answers a fresh start gives.
class FreshProject : public ReferenceProject {
 public:
  explicit FreshProject(const std::vector<std::pair<std::string, std::string>>& texts) { load(texts); }
  void TestBody() override {}
  using ReferenceProject::makeOccurrenceTables;
  using ReferenceProject::refreshOccurrenceTables;
  using ReferenceProject::referencesIn;

  QueryTables modelTables() {
    return *OpenTextTables(std::shared_ptr<const ProjectModel>(&model_, [](const ProjectModel*) {})).modelTables();
  }
  std::shared_ptr<const TablesChange> changes() const { return model_.changes.load(); }
  void rebase(const TablesChange& reflected, uint64_t floor) { rebaseChanges(model_, reflected, floor); }

  // The tables with an editor's `text` in place of `file`'s, the disk left as it is.
  QueryTables editedTo(const std::string& file, const std::string& text) {
    OpenTextTables open(std::shared_ptr<const ProjectModel>(&model_, [](const ProjectModel*) {}));
    return *open.tablesWith({{file, {"lib_a", parser::runDesignFileParser(file, text)}}});
  }

  // The tables after `file` is changed on disk to `text`, as the watcher applies it.
  QueryTables changedOnDisk(const std::string& file, const std::string& text) {
    dir_.write(file, text);
    projectModelCallbacks(model_).onFileModified("lib_a", file, parser::runDesignFileParser(file, text));
    return *OpenTextTables(std::shared_ptr<const ProjectModel>(&model_, [](const ProjectModel*) {})).modelTables();
  }
};

// A file changed on disk, as the watcher applies it: what was resolved ahead in the other files
// still serves the names that its texts do not spell, and the answers are those of a project
// loaded with the new text.
TEST_F(UnitReferences, ReadTheWordsResolvedAheadThatAChangedFileLeavesAlone) {
  makeOccurrenceTables();
  const std::string moved = std::string("-- a line above\n") + kUnits[0][1];
  dir_.write(kUnits[0][0], moved);
  projectModelCallbacks(model_).onFileModified("lib_a", kUnits[0][0],
                                               parser::runDesignFileParser(kUnits[0][0], moved));
  const QueryTables tables = *OpenTextTables(std::shared_ptr<const ProjectModel>(&model_, [](const ProjectModel*) {}))
                                  .modelTables();
  ReferenceWork constant;
  ReferenceWork entity;
  const std::vector<std::string> uses = referencesIn(kUnits[0][0], moved, 2, 11, &constant, tables);
  EXPECT_EQ(referencesIn(kUnits[3][0], kUnits[3][1], 0, 7, &entity, tables), std::vector<std::string>{});
  EXPECT_GT(constant.resolved, 0u);  // the constant's name is the changed file's word
  EXPECT_EQ(entity.resolved, 0u);
  std::vector<std::pair<std::string, std::string>> texts{{kUnits[0][0], moved}};
  for (std::size_t i = 1; i < std::size(kUnits); ++i) texts.emplace_back(kUnits[i][0], kUnits[i][1]);
  FreshProject fresh(texts);
  EXPECT_EQ(uses, fresh.referencesIn(kUnits[0][0], moved, 2, 11, nullptr));
  EXPECT_EQ(uses, (std::vector<std::string>{"u2.vhd:6:30"}));
}

// A file whose only words of the unit's name are its recorded use clauses after a library's name
// is not resolved; one that also names it otherwise is.
TEST_F(UnitReferences, ResolveNoWordOfAFileThatNamesTheUnitOnlyWhereItsRowsDo) {
  using V = std::vector<std::string>;
  ReferenceWork work;
  EXPECT_EQ(references(0, 0, 8, work), (V{"u1.vhd:1:9", "u2.vhd:2:10", "u2.vhd:6:28"}));
  EXPECT_EQ(work.resolved, 3u);  // the package's own name and the two of u2
}

// The words resolved ahead tell the rows that name another declaration, as resolving them does.
TEST_F(UnitReferences, ReadTheWordsResolvedAhead) {
  using V = std::vector<std::string>;
  makeOccurrenceTables();
  ReferenceWork package;
  ReferenceWork entity;
  EXPECT_EQ(references(0, 0, 8, package), (V{"u1.vhd:1:9", "u2.vhd:2:10", "u2.vhd:6:28"}));
  EXPECT_EQ(references(3, 0, 7, entity), V{});
  EXPECT_EQ(package.resolved + entity.resolved, 0u);
}

// A package that gains or loses a type between two texts: a call in another file that never spells
// a word of the package comes to denote an operation of the type, or stops denoting one, and its
// uses are those of a project loaded with the new text.
TEST(ReferencesResolvedAhead, FollowAnOperationThatAChangedFilesTypeDeclaresWithoutWritingIt) {
  const std::string words =
      "package words is\n"
      "  type word is range 0 to 7;\n"
      "end package;\n";
  const std::string subtyped =
      "use work.words.all;\n"
      "package kinds is\n"
      "  subtype level is word;\n"
      "end package;\n";
  const std::string typed =
      "use work.words.all;\n"
      "package kinds is\n"
      "  type level is range 0 to 3;\n"
      "end package;\n";
  const std::string user =
      "use work.words.all;\n"                       // 1
      "use work.kinds.all;\n"                       // 2
      "entity user is\n"                            // 3
      "end entity;\n"                               // 4
      "architecture rtl of user is\n"               // 5
      "  signal w : word;\n"                        // 6
      "  signal l : level;\n"                       // 7
      "begin\n"                                     // 8
      "  assert to_string(w) = to_string(l);\n"     // 9
      "end architecture;\n";                        // 10
  struct Case {
    const char* what;
    const std::string& before;
    const std::string& after;
  };
  for (const Case& c : {Case{"the package gains a type", subtyped, typed},
                        Case{"the package loses a type", typed, subtyped}}) {
    auto project = [&](const std::string& kinds) {
      return std::vector<std::pair<std::string, std::string>>{
          {"a/words.vhd", words}, {"a/kinds.vhd", kinds}, {"a/user.vhd", user}};
    };
    FreshProject carried(project(c.before));
    carried.makeOccurrenceTables();
    const QueryTables tables = carried.changedOnDisk("a/kinds.vhd", c.after);
    FreshProject fresh(project(c.after));
    for (const int64_t column : {9, 25}) {
      ReferenceWork work;
      EXPECT_EQ(carried.referencesIn("a/user.vhd", user, 8, column, &work, tables),
                fresh.referencesIn("a/user.vhd", user, 8, column, nullptr))
          << c.what << ", column " << column;
    }
  }
}

using Texts = std::vector<std::pair<std::string, std::string>>;

// A change of one file of a project, and the names asked about after it.
struct FileChange {
  // A name asked about: its file's, line and column, from 0.
  struct Asked {
    std::string file;
    int64_t line;
    int64_t column;
  };
  const char* what;
  Texts texts;
  std::string file;  // the one changed
  std::string text;
  std::vector<Asked> asked;

  Texts after() const {
    Texts changed = texts;
    for (auto& [name, each] : changed)
      if (name == file) each = text;
    return changed;
  }
};

std::string textOf(const Texts& texts, const std::string& file) {
  for (const auto& [name, text] : texts)
    if (name == file) return text;
  return {};
}

// Once the work ahead has brought the tables of what words denote to a file's change on disk, the
// changed file and the files that see its declarations are read from them, resolving nothing, and
// the answers are those of a project loaded with the new text.
TEST(ReferencesResolvedAhead, AreBroughtToAChangedFileByTheWorkAhead) {
  Texts units;
  for (const auto& [file, text] : kUnits) units.emplace_back(file, text);
  const Texts typed{{"a/words.vhd", "package words is\n  type word is range 0 to 7;\nend package;\n"},
                    {"a/kinds.vhd", "package kinds is\nend package;\n"},
                    {"a/user.vhd",
                     "use work.words.all;\nuse work.kinds.all;\nentity user is\nend entity;\n"
                     "architecture rtl of user is\n  signal w : word;\nbegin\n"
                     "  assert to_string(w) = \"0\";\nend architecture;\n"}};
  const std::vector<FileChange> cases{
      {"a package's declarations moved down a line", units, "a/p.vhd",
       std::string("-- a line above\n") + kUnits[0][1],
       {{"a/p.vhd", 1, 8}, {"a/p.vhd", 2, 11}, {"a/e.vhd", 0, 7}}},
      {"a package that gains a type and a constant of it", typed, "a/kinds.vhd",
       "use work.words.all;\npackage kinds is\n  type level is range 0 to 3;\n  constant w : level := 0;\n"
       "end package;\n",
       {{"a/user.vhd", 7, 11}, {"a/user.vhd", 7, 19}, {"a/words.vhd", 1, 7}}},
  };
  for (const FileChange& c : cases) {
    FreshProject carried(c.texts);
    carried.makeOccurrenceTables();
    const QueryTables tables = carried.changedOnDisk(c.file, c.text);
    carried.refreshOccurrenceTables(tables);
    FreshProject fresh(c.after());
    for (const FileChange::Asked& asked : c.asked) {
      const std::string text = textOf(c.after(), asked.file);
      ReferenceWork work;
      EXPECT_EQ(carried.referencesIn(asked.file.c_str(), text, asked.line, asked.column, &work, tables),
                fresh.referencesIn(asked.file.c_str(), text, asked.line, asked.column, nullptr))
          << c.what << ", " << asked.file << ":" << asked.line;
      EXPECT_EQ(work.resolved, 0u) << c.what << ", " << asked.file << ":" << asked.line;
    }
  }
}

// A file of architectures alone has its words resolved ahead as every other file: the references
// of a package's constant, of its entity's port and of its own signal read them, also once it is
// changed on disk and the work ahead has brought the tables to it. Edited while open, only the
// edited text's own words are resolved. The answers are those of a project loaded with its text.
TEST(ReferencesResolvedAhead, ReadTheWordsOfAFileOfArchitecturesAlone) {
  const std::string pk = "package pk is\n  constant limit_c : integer := 1;\nend package;\n";
  const std::string e = "use work.pk.all;\nentity e is\n  port (clk : in bit; q : out integer);\nend entity;\n";
  const std::string rtl =
      "architecture rtl of e is\n"                       // 0
      "  signal s : integer;\n"                          // 1
      "begin\n"                                          // 2
      "  s <= limit_c when clk = '1' else 0;\n"          // 3
      "  q <= s;\n"                                      // 4
      "end architecture;\n";                             // 5
  const std::string moved = "-- a line above\n" + rtl;
  enum class Path { Loaded, OnDisk, Edited };
  // The places in the architecture's text as it stands before the change: line (from 1), column.
  using Places = std::vector<std::pair<int, int>>;
  struct Asked {
    const char* file;
    int64_t line;  // from 0, in the architecture's text before the change
    int64_t column;
    Places uses;
    std::size_t resolvedWhenEdited;  // the edited text's words spelled with the name
  };
  const std::vector<Asked> asked{
      {"a/pk.vhd", 1, 11, {{4, 7}}, 1},
      {"a/e.vhd", 2, 8, {{4, 20}}, 1},
      {"a/rtl.vhd", 1, 9, {{4, 2}, {5, 7}}, 3},
  };
  const Texts before{{"a/pk.vhd", pk}, {"a/e.vhd", e}, {"a/rtl.vhd", rtl}};
  FreshProject fresh({{"a/pk.vhd", pk}, {"a/e.vhd", e}, {"a/rtl.vhd", moved}});
  for (const Path path : {Path::Loaded, Path::OnDisk, Path::Edited}) {
    FreshProject carried(before);
    carried.makeOccurrenceTables();
    QueryTables tables = carried.modelTables();
    if (path == Path::OnDisk) {
      tables = carried.changedOnDisk("a/rtl.vhd", moved);
      carried.refreshOccurrenceTables(tables);
    } else if (path == Path::Edited) {
      tables = carried.editedTo("a/rtl.vhd", moved);
    }
    const bool changed = path != Path::Loaded;
    for (const Asked& each : asked) {
      const bool inRtl = std::string(each.file) == "a/rtl.vhd";
      const std::string text = inRtl ? (changed ? moved : rtl) : textOf(before, each.file);
      const int64_t line = each.line + (inRtl && changed ? 1 : 0);
      std::vector<std::string> uses;
      for (const auto& [useLine, column] : each.uses)
        uses.push_back("rtl.vhd:" + std::to_string(useLine + (changed ? 1 : 0)) + ":" + std::to_string(column));
      ReferenceWork work;
      const std::vector<std::string> found = carried.referencesIn(each.file, text, line, each.column, &work, tables);
      EXPECT_EQ(found, uses) << static_cast<int>(path) << ", " << each.file;
      if (changed) {
        EXPECT_EQ(found, fresh.referencesIn(each.file, text, line, each.column, nullptr)) << each.file;
      }
      EXPECT_EQ(work.resolved, path == Path::Edited ? each.resolvedWhenEdited : 0u)
          << static_cast<int>(path) << ", " << each.file;
    }
  }
}

// A file changed on disk that moves another file's words to other declarations without spelling
// them: the type of a call's argument picks the other overload, a prefix's type the other record's
// element. Their uses are those of a project loaded with the new text, at the request and after the
// work ahead has brought the tables to the change.
TEST(ReferencesResolvedAhead, FollowAWordWhoseDeclarationAChangedFilesTypesChoose) {
  const std::string fns =
      "package fns is\n"                                  // 0
      "  type word is range 0 to 7;\n"                    // 1
      "  type level is range 0 to 3;\n"                   // 2
      "  function pick (x : word) return boolean;\n"      // 3
      "  function pick (x : level) return boolean;\n"     // 4
      "  type r1 is record field : bit; end record;\n"    // 5
      "  type r2 is record field : bit; end record;\n"    // 6
      "end package;\n";
  auto kinds = [](const char* number, const char* record) {
    return std::string("use work.fns.all;\npackage kinds is\n  constant cval : ") + number +
           " := 0;\n  constant rec : " + record + " := (others => '0');\nend package;\n";
  };
  const std::string user =
      "use work.fns.all;\n"
      "use work.kinds.all;\n"
      "entity user is\n"
      "end entity;\n"
      "architecture rtl of user is\n"
      "begin\n"
      "  assert pick(cval) and rec.field = '0';\n"
      "end architecture;\n";
  auto project = [&](const std::string& kindsText) {
    return std::vector<std::pair<std::string, std::string>>{
        {"a/fns.vhd", fns}, {"a/kinds.vhd", kindsText}, {"a/user.vhd", user}};
  };
  const std::string before = kinds("word", "r1");
  const std::string after = kinds("level", "r2");
  FreshProject fresh(project(after));
  for (const bool refreshed : {false, true}) {
    FreshProject carried(project(before));
    carried.makeOccurrenceTables();
    const QueryTables tables = carried.changedOnDisk("a/kinds.vhd", after);
    if (refreshed) carried.refreshOccurrenceTables(tables);
    for (const auto& [line, column] : {std::pair{3, 11}, std::pair{4, 11}, std::pair{5, 21}, std::pair{6, 21}})
      EXPECT_EQ(carried.referencesIn("a/fns.vhd", fns, line, column, nullptr, tables),
                fresh.referencesIn("a/fns.vhd", fns, line, column, nullptr))
          << (refreshed ? "refreshed, " : "carried, ") << "line " << line;
  }
}

// A context declaration changed on disk to use another package: a word of a file that names the
// context comes to denote the other package's namesake without any changed text spelling it.
TEST(ReferencesResolvedAhead, FollowAContextThatUsesAnotherPackage) {
  const std::string pa = "package pa is\n  constant limit_c : integer := 1;\nend package;\n";
  const std::string pb = "package pb is\n  constant limit_c : integer := 2;\nend package;\n";
  auto context = [](const char* package) {
    return std::string("context ctx is\n  library work;\n  use work.") + package + ".all;\nend context;\n";
  };
  const std::string user =
      "context work.ctx;\n"
      "entity user is\n"
      "end entity;\n"
      "architecture rtl of user is\n"
      "begin\n"
      "  assert limit_c = 1;\n"
      "end architecture;\n";
  auto project = [&](const std::string& contextText) {
    return std::vector<std::pair<std::string, std::string>>{
        {"a/pa.vhd", pa}, {"a/pb.vhd", pb}, {"a/ctx.vhd", contextText}, {"a/user.vhd", user}};
  };
  FreshProject fresh(project(context("pb")));
  for (const bool refreshed : {false, true}) {
    FreshProject carried(project(context("pa")));
    carried.makeOccurrenceTables();
    const QueryTables tables = carried.changedOnDisk("a/ctx.vhd", context("pb"));
    if (refreshed) carried.refreshOccurrenceTables(tables);
    for (const auto& [file, text] : {std::pair{"a/pa.vhd", pa}, std::pair{"a/pb.vhd", pb}})
      EXPECT_EQ(carried.referencesIn(file, text, 1, 11, nullptr, tables), fresh.referencesIn(file, text, 1, 11, nullptr))
          << (refreshed ? "refreshed, " : "carried, ") << file;
  }
}

// An edited file that writes a name another file writes too moves that file's words only where it
// declares the name: else they are read from the table resolved ahead, and only the edited text's
// own words are resolved.
const char* kLimits = "package pa is\n  constant limit_c : integer := 1;\nend package;\n";

// An entity and its architecture, with `declarations`, that use kLimits's constant.
std::string limitsUser(const char* name, const std::string& declarations) {
  return std::string("use work.pa.all;\nentity ") + name + " is\nend entity;\narchitecture rtl of " + name +
         " is\n" + declarations + "begin\n  assert limit_c = 1;\nend architecture;\n";
}

TEST(ReferencesResolvedAhead, ReadAnotherFilesWordsThatAnEditedTextWritesWithoutDeclaring) {
  const std::string pa = kLimits;
  auto user = limitsUser;
  const std::vector<std::pair<std::string, std::string>> texts{
      {"a/pa.vhd", pa}, {"a/u1.vhd", user("u1", "")}, {"a/u2.vhd", user("u2", "")}};
  struct Case {
    const char* what;
    std::string text;  // u2's, edited
    std::size_t resolved;
  };
  const std::vector<Case> cases{
      {"a line added above", "-- a line above\n" + user("u2", ""), 1},
      {"a declaration of the name added", user("u2", "  constant limit_c : integer := 3;\n"), 4},
  };
  for (const Case& c : cases) {
    FreshProject carried(texts);
    carried.makeOccurrenceTables();
    const QueryTables tables = carried.editedTo("a/u2.vhd", c.text);
    FreshProject fresh({texts[0], texts[1], {"a/u2.vhd", c.text}});
    ReferenceWork work;
    EXPECT_EQ(carried.referencesIn("a/pa.vhd", pa, 1, 11, &work, tables),
              fresh.referencesIn("a/pa.vhd", pa, 1, 11, nullptr))
        << c.what;
    EXPECT_EQ(work.resolved, c.resolved) << c.what;
  }
}

// Once the work ahead has brought every table to a change on disk, the change is let go: after
// the next one, the words it moved are read from the tables again, and the answers are those of a
// project loaded with both texts.
TEST(ReferencesResolvedAhead, ReadTheWordsOfAChangeOnceTheTablesAreBroughtToIt) {
  const std::string pa = std::string("-- a line above\n") + kLimits;
  const std::string u2 = "-- a line above\n" + limitsUser("u2", "");
  FreshProject fresh({{"a/pa.vhd", pa}, {"a/u1.vhd", limitsUser("u1", "")}, {"a/u2.vhd", u2}});
  for (const bool rebased : {false, true}) {
    FreshProject carried({{"a/pa.vhd", kLimits}, {"a/u1.vhd", limitsUser("u1", "")}, {"a/u2.vhd", limitsUser("u2", "")}});
    carried.makeOccurrenceTables();
    carried.changedOnDisk("a/pa.vhd", pa);
    const std::shared_ptr<const TablesChange> reflected = carried.changes();
    const QueryTables tables = carried.modelTables();
    carried.refreshOccurrenceTables(tables);
    if (rebased) carried.rebase(*reflected, tables.change->updates);
    const QueryTables next = carried.changedOnDisk("a/u2.vhd", u2);
    ReferenceWork work;
    EXPECT_EQ(carried.referencesIn("a/pa.vhd", pa, 2, 11, &work, next), fresh.referencesIn("a/pa.vhd", pa, 2, 11, nullptr))
        << (rebased ? "rebased" : "not rebased");
    // u2's own word, and without the rebase pa's and u1's, which the first change may have moved.
    EXPECT_EQ(work.resolved, rebased ? 1u : 3u);
  }
}

// An edit of one file that moves what words of another denote without that file's words spelling
// a name the edited text writes, or where they spell one only as a name it declares: the references
// are those of a project loaded with the new text, for an editor's text, for the file changed on
// disk, and once the work ahead has brought the tables to it.
TEST(ReferencesResolvedAhead, AnswerAnEditOfAnotherFileAsAFreshProjectDoes) {
  const std::string pa = "package pa is\n  constant limit_c : integer := 1;\nend package;\n";
  const std::string pb = "package pb is\n  constant limit_c : integer := 2;\nend package;\n";
  const std::string pc = "package pc is\n  constant width : integer := 4;\n  constant idle : integer := 0;\nend package;\n";
  const std::string uses = "begin\n  assert limit_c = 1;\nend architecture;\n";
  const std::vector<FileChange> cases{
      {"a used package comes to declare a name another used package declares",
       {{"a/pa.vhd", pa}, {"a/pb.vhd", "package pb is\nend package;\n"},
        {"a/user.vhd", "use work.pa.all;\nuse work.pb.all;\nentity user is\nend entity;\n"
                       "architecture rtl of user is\n" + uses}},
       "a/pb.vhd", pb, {{"a/pa.vhd", 1, 11}}},
      {"an entity's use clause names another package, seen by its architecture in another file",
       {{"a/pa.vhd", pa}, {"a/pb.vhd", pb}, {"a/e.vhd", "library lib_a;\nuse lib_a.pa.all;\nentity e is\nend entity;\n"},
        {"a/rtl.vhd", "entity other is\nend entity;\narchitecture rtl of e is\n" + uses}},
       "a/e.vhd", "library lib_a;\nuse lib_a.pb.all;\nentity e is\nend entity;\n", {{"a/pa.vhd", 1, 11}, {"a/pb.vhd", 1, 11}}},
      {"a package's own use clause names another package, seen by its body in another file",
       {{"a/pa.vhd", pa}, {"a/pb.vhd", pb}, {"a/pk.vhd", "package pk is\n  use work.pa.all;\nend package;\n"},
        {"a/pk_body.vhd", "package body pk is\n  constant k : integer := limit_c;\nend package body;\n"}},
       "a/pk.vhd", "package pk is\n  use work.pb.all;\nend package;\n", {{"a/pa.vhd", 1, 11}, {"a/pb.vhd", 1, 11}}},
      {"a package renamed like the one another file uses, before it",
       {{"a/pb.vhd", pb}, {"a/a_pz.vhd", "package pz is\nend package;\n"},
        {"a/user.vhd", "use work.pb.all;\nentity user is\nend entity;\narchitecture rtl of user is\n" + uses}},
       "a/a_pz.vhd", "package pb is\nend package;\n", {{"a/pb.vhd", 1, 11}}},
      {"a package renamed like the one another file uses, after it",
       {{"a/pb.vhd", pb}, {"a/z_pz.vhd", "package pz is\nend package;\n"},
        {"a/user.vhd", "use work.pb.all;\nentity user is\nend entity;\narchitecture rtl of user is\n" + uses}},
       "a/z_pz.vhd", "package pb is\nend package;\n", {{"a/pb.vhd", 1, 11}}},
      {"a package renamed away from the one another file uses",
       {{"a/pb.vhd", pb}, {"a/a_pz.vhd", "package pb is\nend package;\n"},
        {"a/user.vhd", "use work.pb.all;\nentity user is\nend entity;\narchitecture rtl of user is\n" + uses}},
       "a/a_pz.vhd", "package pz is\nend package;\n", {{"a/pb.vhd", 1, 11}}},
      {"an entity loses the generic that hid a used package's constant in its architecture",
       {{"a/pc.vhd", pc}, {"a/e.vhd", "use work.pc.all;\nentity e is\n  generic (width : integer := 8);\nend entity;\n"},
        {"a/rtl.vhd", "entity other is\nend entity;\narchitecture rtl of e is\n  constant w : integer := width;\n"
                      "begin\nend architecture;\n"}},
       "a/e.vhd", "use work.pc.all;\nentity e is\nend entity;\n", {{"a/pc.vhd", 1, 11}}},
      {"an entity gains a port that hides a used package's constant in its architecture",
       {{"a/pc.vhd", pc}, {"a/e.vhd", "use work.pc.all;\nentity e is\nend entity;\n"},
        {"a/rtl.vhd", "entity other is\nend entity;\narchitecture rtl of e is\nbegin\n  assert idle = 0;\n"
                      "end architecture;\n"}},
       "a/e.vhd", "use work.pc.all;\nentity e is\n  port (idle, busy : in integer);\nend entity;\n",
       {{"a/pc.vhd", 2, 11}}},
      {"a used package comes to declare a component of an instantiated entity's name",
       {{"a/e.vhd", "entity e is\nend entity;\n"}, {"a/comps.vhd", "package comps is\nend package;\n"},
        {"a/host.vhd", "use work.comps.all;\nentity host is\nend entity;\narchitecture a of host is\nbegin\n"
                       "  u : e;\nend architecture;\n"}},
       "a/comps.vhd", "package comps is\n  component e is\n  end component;\nend package;\n", {{"a/e.vhd", 0, 7}}},
      {"an entity's enumeration gains a literal that hides a used package's constant in its architecture",
       {{"a/pc.vhd", pc}, {"a/e.vhd", "entity e is\n  type state_t is (busy, done);\nend entity;\n"},
        {"a/rtl.vhd", "use work.pc.all;\nentity other is\nend entity;\nuse work.pc.all;\narchitecture rtl of e is\n"
                      "begin\n  assert idle = 0;\nend architecture;\n"}},
       "a/e.vhd", "entity e is\n  type state_t is (idle, busy);\nend entity;\n", {{"a/pc.vhd", 2, 11}}},
      {"an alias comes to name another package's constant",
       {{"a/pa.vhd", pa}, {"a/pb.vhd", pb}, {"a/al.vhd", "package al is\n  alias lim is work.pa.limit_c;\nend package;\n"},
        {"a/user.vhd", "use work.al.all;\nentity user is\nend entity;\narchitecture rtl of user is\nbegin\n"
                       "  assert lim = 1;\nend architecture;\n"}},
       "a/al.vhd", "package al is\n  alias lim is work.pb.limit_c;\nend package;\n", {{"a/pa.vhd", 1, 11}, {"a/pb.vhd", 1, 11}}},
  };
  enum class Path { Edited, OnDisk, Refreshed };
  for (const FileChange& c : cases) {
    FreshProject fresh(c.after());
    for (const Path path : {Path::Edited, Path::OnDisk, Path::Refreshed}) {
      FreshProject carried(c.texts);
      carried.makeOccurrenceTables();
      const QueryTables tables = path == Path::Edited ? carried.editedTo(c.file, c.text) : carried.changedOnDisk(c.file, c.text);
      if (path == Path::Refreshed) carried.refreshOccurrenceTables(tables);
      for (const FileChange::Asked& asked : c.asked) {
        const std::string text = textOf(c.after(), asked.file);
        EXPECT_EQ(carried.referencesIn(asked.file.c_str(), text, asked.line, asked.column, nullptr, tables),
                  fresh.referencesIn(asked.file.c_str(), text, asked.line, asked.column, nullptr))
            << c.what << ", path " << static_cast<int>(path) << ", " << asked.file << ":" << asked.line;
      }
    }
  }
}

// An instance's name that the tables record for the entity but that names a component is no use of
// the entity, although it is the file's only word of the name.
TEST_F(UnitReferences, DropARecordedInstanceOfAComponent) {
  ReferenceWork work;
  EXPECT_EQ(references(3, 0, 7, work), std::vector<std::string>{});
}

}  // namespace
}  // namespace corvane::services

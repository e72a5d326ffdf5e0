// What each word of a file denotes, resolved in one run that keeps what its units see, the
// packages' names and the operations types declare without writing them, is what each word
// resolved alone denotes: words come in text order in and out of subprograms nested in a package
// body, a process's own function, a generate and a block inside it.

#include "services/queries/occurrence_denotation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/design_file.h"
#include "parser/lexical/name_key.h"
#include "parser/lexical/reserved_words.h"
#include "services/cache/request_parses.h"
#include "services/cursor/text_pieces.h"
#include "services/denotation/scopes/request_resolution.h"
#include "services/denotation/types/kept_implicit_operations.h"
#include "services/model/project_model.h"
#include "services/project/library_patterns.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

// The trailing numbers are the lines the expectations at the end of the test name, so an added or
// removed line shifts them. No function called minimum or maximum is written here: they come with
// the types, so the same word must lead to level, levels or inner depending on its arguments.
const char* kShapes =
    "package shapes is\n"                                           // 1
    "  type level is range 0 to 9;\n"                               // 2
    "  type levels is array (natural range <>) of level;\n"         // 3
    "  function pick(l : levels) return level;\n"                   // 4
    "end package;\n"                                                // 5
    "package body shapes is\n"                                      // 6
    "  function pick(l : levels) return level is\n"                 // 7
    "    type inner is range 0 to 3;\n"                             // 8
    "    function deeper(x : inner) return level is\n"              // 9
    "    begin\n"                                                   // 10
    "      return minimum(level(x), 2);\n"                          // 11
    "    end function;\n"                                           // 12
    "    variable v : inner := minimum(1, 2);\n"                    // 13
    "  begin\n"                                                     // 14
    "    return maximum(minimum(l), deeper(minimum(v, v)));\n"      // 15
    "  end function;\n"                                             // 16
    "end package body;\n";                                          // 17
// Nesting puts the same word under different sights: the process has its own type, which its
// function uses, while the generate and the block inside it work on the package's level.
const char* kTop =
    "use work.shapes.all;\n"                                        // 1
    "entity top is\n"                                               // 2
    "  port (a : in levels(0 to 3); y : out level);\n"              // 3
    "end entity;\n"                                                 // 4
    "architecture rtl of top is\n"                                  // 5
    "  signal s : level;\n"                                         // 6
    "begin\n"                                                       // 7
    "  p : process (a)\n"                                           // 8
    "    type local is range 0 to 5;\n"                             // 9
    "    variable t : local;\n"                                     // 10
    "    function twice(x : local) return local is\n"               // 11
    "    begin\n"                                                   // 12
    "      return minimum(x, x);\n"                                 // 13
    "    end function;\n"                                           // 14
    "  begin\n"                                                     // 15
    "    t := twice(minimum(t, t));\n"                              // 16
    "    s <= minimum(a);\n"                                        // 17
    "  end process;\n"                                              // 18
    "  g : for i in 0 to 1 generate\n"                              // 19
    "    signal gs : level;\n"                                      // 20
    "  begin\n"                                                     // 21
    "    gs <= minimum(gs, a(i));\n"                                // 22
    "    b : block is\n"                                            // 23
    "      signal bs : level := pick(a);\n"                         // 24
    "    begin\n"                                                   // 25
    "      y <= maximum(bs, minimum(gs, s));\n"                     // 26
    "    end block;\n"                                              // 27
    "  end generate;\n"                                             // 28
    "end architecture;\n";                                          // 29

std::string shown(const std::optional<Loc>& answer) {
  if (!answer) return "-";
  return answer->locFName.substr(answer->locFName.rfind('/') + 1) + ":" + std::to_string(answer->locLine) + ":" +
         std::to_string(answer->name.character);
}

TEST(OccurrenceDenotation, OfEveryWordInOneRunIsThatOfTheWordAlone) {
  testing::TempDir dir;
  std::vector<std::pair<std::string, ParseResultPtr>> files;
  for (const auto& [file, text] : {std::pair{"a/shapes.vhd", kShapes}, std::pair{"a/top.vhd", kTop}}) {
    dir.write(file, text);
    files.emplace_back(file, parser::runDesignFileParser(file, text));
    ASSERT_TRUE(files.back().second->succeeded()) << file;
  }
  ProjectModel model;
  loadProjectModel(model, {{"lib_a", files}}, 1);
  SourceKeys keys(dir.path());
  QueryContext ide;
  // The lambda keeps its own copy of the keys, and the request parses below are built from the
  // same keys.
  ide.pathMapping = [keys](const std::string& path) { return keys.keyOf(path); };
  ide.libraryPatterns = buildLibraryPatterns("/nonexistent", {{"lib_a", {"a/*.vhd"}}});
  ide.parses = std::make_shared<RequestParses>(keys);
  const auto index = model.index.load();
  const auto scopes = model.scopes.load();
  for (const auto& [name, parse] : files) {
    const std::string file = dir / name;
    // The line index belongs to the parse, so this pointer shares ownership of the parse while
    // pointing at the index; no second index is made.
    const RequestText text(parse->text, std::shared_ptr<const text::LineIndex>(parse, &parse->lines()));
    std::vector<std::size_t> words;
    // Collects the byte where each word that isn't reserved begins, in text order. From "package
    // shapes is" only shapes is kept, at byte 8.
    forEachTextPiece(*parse->text, 0, [&](TextPiece piece, std::size_t begin, std::size_t end, bool) {
      if (piece == TextPiece::Word &&
          !parser::isReservedWord(parser::nameKey(std::string_view(*parse->text).substr(begin, end - begin))))
        words.push_back(begin);
      return true;
    });
    auto answer = [&](std::size_t begin) {
      return shown(occurrenceDenotation(ide, *scopes, *index, occurrenceAt(file, text, begin), parse));
    };
    // This pass has to come before the block below, while neither of the keeping objects exists,
    // or it would no longer be the baseline.
    std::vector<std::string> alone;
    for (const std::size_t begin : words) alone.push_back(answer(begin));
    std::vector<std::string> inRun;
    {
      const UnitSightsKept units;
      const ImplicitOperationsKept implicit;
      for (const std::size_t begin : words) inRun.push_back(answer(begin));
    }
    ASSERT_EQ(alone.size(), inRun.size());
    for (std::size_t i = 0; i < words.size(); ++i)
      EXPECT_EQ(inRun[i], alone[i]) << name << " at byte " << words[i];
    // The answers are those of the declarations: the operations at their types' places.
    auto answerOfWordOnLine = [&](int64_t line, std::string_view word) {
      const std::size_t lineStart = parse->lines().lineStart(static_cast<std::size_t>(line - 1));
      const std::size_t at = std::string_view(*parse->text).find(word, lineStart);
      for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] == at) return alone[i];
      return std::string("not a word");
    };
    if (name == std::string("a/top.vhd")) {
      EXPECT_EQ(answerOfWordOnLine(13, "minimum"), "top.vhd:9:9");  // the process's own type's
      EXPECT_EQ(answerOfWordOnLine(17, "minimum"), "shapes.vhd:3:7");
      EXPECT_EQ(answerOfWordOnLine(26, "minimum"), "shapes.vhd:2:7");
      EXPECT_EQ(answerOfWordOnLine(24, "pick"), "shapes.vhd:4:11");
    } else {
      EXPECT_EQ(answerOfWordOnLine(15, "minimum(v"), "shapes.vhd:8:9");  // the function's own type's
      EXPECT_EQ(answerOfWordOnLine(15, "minimum(l"), "shapes.vhd:3:7");
    }
  }
}

}  // namespace
}  // namespace corvane::services

/*
 * Runs the region-walking templates over two small VHDL units with a visitor that writes down what
 * it enters, then compares the list with the expected one. regionsOf parses a text and hands each
 * design unit to forEachUnitPart. The visitor records a region and passes the declarations and
 * statements inside it back to the templates, so the list grows outer region first. With a cursor
 * set, its enters test narrows the walk to the regions around that offset.
 */
#include "services/denotation/scopes/region_children.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/design_file.h"

namespace corvane::services {
namespace {

using namespace syntax;

// A walk that enters every region, or only those that hold `cursor`, and writes down each region
// it enters: the walks of the tables made ahead and of the regions around a cursor differ only
// in which they enter.
std::string nameOf(const FunctionDecl& function) {
  // A name held in another alternative of the variant yields an entry with no name after the word
  // "function".
  const auto* name = std::get_if<StdFunction>(&function.name);
  return name ? std::string(name->identifier) : "";
}

// The text is only a view, so the parse it comes from must outlive the walk. The entries are
// strings of their own and can be returned after the parse is gone.
struct Recorder {
  std::string_view text;
  std::optional<std::size_t> cursor;
  std::vector<std::string> entered;

  // Passes the full list through, so the choice of what to enter is left to enters().
  template <class Items>
  const Items& candidates(const Items& items) const {
    return items;
  }
  template <class T>
  bool enters(const Spanned<T>& item) const {
    // The span is half open: a cursor on the first character is inside, one at the end offset is
    // not, so two regions that touch never both hold it.
    return !cursor || (item.start.offset <= *cursor && *cursor < item.end.offset);
  }
  template <class Items>
  void declarations(const Items& items) {
    forEachDeclaredRegion(*this, items);
  }
  void concurrent(const ConcurrentStatementPart& part) { forEachStatementRegion(*this, part.value); }

  void enter(const FunctionDef& function, const SourcePos&) {
    entered.push_back("function body " + nameOf(function.specification));
    // The body is optional, and without one there are no inner declarations to walk.
    if (function.body) declarations(function.body->declarations);
  }
  void enter(const ProcedureDef& procedure, const SourcePos&) {
    entered.push_back("procedure body " + std::string(procedure.specification.name));
    declarations(procedure.declarations);
  }
  void enter(const FunctionDecl& function, const SourcePos&) {
    entered.push_back("function " + nameOf(function));
  }
  void enter(const ProcedureDecl& procedure, const SourcePos&) {
    entered.push_back("procedure " + std::string(procedure.name));
  }
  void enter(const ComponentDecl& component, const SourcePos&) {
    entered.push_back("component " + std::string(component.componentDeclName));
  }
  void enter(const TypeDecl& type, const SourcePos&) {
    entered.push_back("type " + std::string(type.typeName));
    // The two halves of a protected type keep their declarations in separate lists, and only the
    // one that matches this half is walked.
    declarations(type.protectedPart == ProtectedPart::Body ? type.protectedBodyDecls : type.protectedDecls);
  }
  void process(const Process& body, const Spanned<ArchConcurrentStatement>&) {
    entered.push_back("process");
    declarations(body.processDecls);
  }
  void block(const Block& body, const Spanned<ArchConcurrentStatement>&) {
    entered.push_back("block");
    declarations(body.blockDecls.value);
    concurrent(body.blockStatements);
  }
  void forGenerate(const ForGenerate& loop, const Spanned<ArchConcurrentStatement>&) {
    entered.push_back("for generate");
    // Goes into the body without asking enters(), so a cursor in the loop's header still records
    // the body.
    generateBody(loop.generateBody);
  }
  // Branches of if and case generates arrive here too, with no entry for the statement around
  // them.
  void generateBody(const Spanned<GenerateBody>& body) {
    entered.push_back("generate body");
    declarations(body.value.bodyDecls.value);
    concurrent(body.value.bodyStatements);
  }
};

std::vector<std::string> regionsOf(const std::string& text, std::optional<std::string> at = std::nullopt) {
  auto parse = parser::runDesignFileParser("t.vhd", text);
  EXPECT_TRUE(parse->succeeded()) << text;
  // The cursor is the offset of the first match. A needle that does not occur gives npos, which
  // lies in no span, so nothing passes enters().
  Recorder walk{*parse->text, at ? std::optional<std::size_t>(text.find(*at)) : std::nullopt, {}};
  for (const auto& item : parse->designFile) forEachUnitPart(walk, *parse, item.value.designUnit.value);
  return walk.entered;
}

const std::string kPackage =
    "package p is\n"
    "  generic (function gf(x : integer) return integer; procedure gp(y : bit));\n"
    "  function f(a : integer) return integer;\n"
    "  component c is port (q : bit); end component;\n"
    "  type t is protected\n"
    "    procedure m(z : integer);\n"
    "  end protected;\n"
    "end package;\n";

const std::string kArchitecture =
    "architecture rtl of e is\n"
    "  type t is protected body\n"
    "    procedure m(z : integer) is begin end;\n"
    "  end protected body;\n"
    "begin\n"
    "  process\n"
    "    function h return bit is begin return '0'; end;\n"
    "  begin wait; end process;\n"
    "  b: block begin\n"
    "    g: for i in 0 to 1 generate begin end generate;\n"
    "  end block;\n"
    "  ig: if true generate begin elsif false generate begin else generate begin end generate;\n"
    "  cg: case 1 generate when 1 => when others => end generate;\n"
    "end architecture;\n";

// Every child that opens a region is entered, in text order, whatever walks the tree: the generic
// subprograms, the subprograms, components and protected types of a declarative part, and the
// processes, blocks and generate bodies of the statements.
TEST(RegionChildren, EveryRegionOfAUnitIsEnteredOnce) {
  // The method m has no body here but is recorded as "procedure body m", because protected
  // declarations reach the ProcedureDef overload.
  EXPECT_EQ(regionsOf(kPackage), (std::vector<std::string>{"function gf", "procedure gp", "function f", "component c",
                                                             "type t", "procedure body m"}));
  // The six generate bodies are one from the loop g, three from the branches of ig and two from
  // the choices of cg.
  EXPECT_EQ(regionsOf(kArchitecture),
            (std::vector<std::string>{"type t", "procedure body m", "process", "function body h", "block",
                                      "for generate", "generate body", "generate body", "generate body",
                                      "generate body", "generate body", "generate body"}));
}

// A walk that enters only what holds a cursor goes down the chain of regions around it alone.
TEST(RegionChildren, AWalkToACursorEntersTheRegionsAroundIt) {
  EXPECT_EQ(regionsOf(kPackage, "z :"), (std::vector<std::string>{"type t", "procedure body m"}));
  EXPECT_EQ(regionsOf(kPackage, "y :"), (std::vector<std::string>{"procedure gp"}));
  EXPECT_EQ(regionsOf(kArchitecture, "return '0'"), (std::vector<std::string>{"process", "function body h"}));
  // The cursor stands in the loop's header, before its body, yet the body is listed because
  // forGenerate enters it unasked.
  EXPECT_EQ(regionsOf(kArchitecture, "for i"), (std::vector<std::string>{"block", "for generate", "generate body"}));
  // The needle first matches at the begin of the elsif branch, so just one of the three bodies of
  // ig is entered.
  EXPECT_EQ(regionsOf(kArchitecture, "begin else"), (std::vector<std::string>{"generate body"}));
}

}  // namespace
}  // namespace corvane::services

#include "services/denotation/tree/name_at_offset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "parser/design_file.h"
#include "syntax/tree.h"
#include "syntax/tree_children.h"
#include "test_inputs.h"

namespace corvane::services {
namespace {

namespace fs = std::filesystem;
using namespace syntax;

// A package of `constants` declarations, the first, the middle and the last with a call's named
// formal (`first`, `amid`, `last`).
std::string packageWithFormals(int constants) {
  std::string text = "package p is\n";
  for (int i = 0; i < constants; ++i) {
    const char* formal = i == 0 ? "first" : i == constants / 2 ? "amid" : i == constants - 1 ? "last" : nullptr;
    if (formal) text += "  constant m" + std::to_string(i) + " : integer := f(" + formal + " => 8);\n";
    text += "  constant c" + std::to_string(i) + " : integer := " + std::to_string(i) + ";\n";
  }
  return text + "end package;\n";
}

TEST(NameAtOffset, TheWorkDoesNotGrowWithTheDeclarationsAround) {
  std::vector<std::uint64_t> work[2];
  for (int size : {0, 1}) {
    const std::string text = packageWithFormals(size == 0 ? 10 : 20000);
    auto parse = parser::runDesignFileParser("p.vhd", text);
    ASSERT_TRUE(parse->succeeded());
    for (std::string_view formal : {"first", "amid", "last"}) {
      // In the word, and just after it: the end of a word is the word too.
      for (std::size_t at : {text.find(formal) + 1, text.find(formal) + formal.size()}) {
        std::uint64_t visited = 0;
        NameAtOffset found = nameAtOffset(*parse, at, &visited);
        ASSERT_TRUE(found.formal) << formal;
        EXPECT_EQ(found.formal->formal, formal);
        EXPECT_EQ(found.formal->subprogram, "f");
        work[size].push_back(visited);
      }
    }
  }
  EXPECT_EQ(work[0], work[1]);
}

// The declaration whose own name holds the offset, at its head or repeated after its "end", and
// nothing for the same words where they name something else.
TEST(NameAtOffset, TellsADeclarationsOwnNameAtItsHeadAndAfterItsEnd) {
  const std::string text =
      "entity e is\n"
      "end entity e;\n"
      "architecture a of e is\n"
      "  component c is\n"
      "  end component c;\n"
      "  type pt is protected\n"
      "    procedure bump;\n"
      "  end protected pt;\n"
      "  type pt is protected body\n"
      "    procedure bump is begin end procedure bump;\n"
      "  end protected body pt;\n"
      "  function f(x : integer) return integer is begin return x; end f;\n"
      "begin\n"
      "  u : component c;\n"
      "  s : e_sig <= f(1);\n"
      "end a;\n"
      "package p is\n"
      "  generic (function g return bit);\n"
      "end package p;\n"
      "package body p is\n"
      "end package body p;\n"
      "configuration cf of e is\n"
      "  for a\n"
      "  end for;\n"
      "end configuration cf;\n";
  auto parse = parser::runDesignFileParser("own.vhd", text);
  ASSERT_TRUE(parse->succeeded());
  struct Case {
    const char* written;  // the text the word ends, found from the start of the file
    OwnNameOf of;
    bool atEnd;
  };
  const Case cases[] = {
      {"entity e", OwnNameOf::DesignUnit, false},
      {"end entity e", OwnNameOf::DesignUnit, true},
      {"architecture a", OwnNameOf::DesignUnit, false},
      {"of e", OwnNameOf::None, false},
      {"component c", OwnNameOf::Component, false},
      {"end component c", OwnNameOf::Component, true},
      {"u : component c", OwnNameOf::None, false},
      // A protected type's own end, unlike its body's, is not told apart.
      {"end protected pt", OwnNameOf::None, false},
      {"end protected body pt", OwnNameOf::ProtectedBody, true},
      {"procedure bump", OwnNameOf::Subprogram, false},
      {"end procedure bump", OwnNameOf::Subprogram, true},
      {"function f", OwnNameOf::Subprogram, false},
      {"end f", OwnNameOf::Subprogram, true},
      {"<= f", OwnNameOf::None, false},
      {"function g", OwnNameOf::Subprogram, false},
      {"end a", OwnNameOf::DesignUnit, true},
      {"end package p", OwnNameOf::DesignUnit, true},
      {"package body p", OwnNameOf::DesignUnit, false},
      {"end package body p", OwnNameOf::DesignUnit, true},
      {"configuration cf", OwnNameOf::DesignUnit, false},
      {"end configuration cf", OwnNameOf::DesignUnit, true},
  };
  for (const Case& c : cases) {
    const std::size_t at = text.find(c.written);
    ASSERT_NE(at, std::string::npos) << c.written;
    // Inside the word and just after it.
    for (std::size_t offset : {at + std::string_view(c.written).size() - 1, at + std::string_view(c.written).size()}) {
      const OwnNameAt found = nameAtOffset(*parse, offset).ownName;
      EXPECT_EQ(found.of, c.of) << c.written;
      EXPECT_EQ(found.atEnd, c.atEnd) << c.written;
      // A component's is that declaration, with where its item starts.
      if (c.of == OwnNameOf::Component) {
        ASSERT_NE(found.component, nullptr) << c.written;
        EXPECT_EQ(found.component->componentDeclName, "c");
        EXPECT_EQ(found.start.offset, text.find("component c is"));
      }
      // A design unit's is the unit whose item holds the offset.
      if (c.of != OwnNameOf::DesignUnit) continue;
      const auto item = std::find_if(parse->designFile.begin(), parse->designFile.end(), [&](const auto& top) {
        return top.start.offset <= offset && offset < top.end.offset;
      });
      ASSERT_NE(item, parse->designFile.end()) << c.written;
      EXPECT_EQ(found.unit, &item->value.designUnit.value) << c.written;
    }
  }
}

// Every list of spanned tree values, as the parser leaves them, in text order: what finding the
// items that hold an offset by their spans relies on.
class SpanOrder {
 public:
  std::size_t lists = 0;
  std::size_t outOfOrder = 0;

  template <class T>
  void value(const T& v) {
    if constexpr (IsList<T>::value) {
      if constexpr (IsSpanned<std::remove_cvref_t<decltype(*v.begin())>>::value) {
        ++lists;
        for (uint32_t i = 1; i < v.size(); ++i)
          outOfOrder += v[i].start.offset < v[i - 1].start.offset || v[i].end.offset < v[i - 1].end.offset;
      }
    }
    forEachChild(v, [this](const auto& child) { value(child); });
  }
};

TEST(NameAtOffset, SpannedListsOfRealFilesStandInTextOrder) {
  const fs::path shared = fs::path(CORVANE_CORPUS_DIR).parent_path();
  SpanOrder order;
  for (const char* root : {"corpus", "corpus-2008"}) {
    ASSERT_TRUE(corvane::testing::inputPresent(shared / root, "the shared corpus of real VHDL beside the repository"));
    for (const auto& entry : fs::recursive_directory_iterator(shared / root)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".vhd" && extension != ".vhdl")) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      auto parse = parser::runDesignFileParser(entry.path().string(), text.str());
      const std::size_t before = order.outOfOrder;
      order.value(parse->designFile);
      EXPECT_EQ(order.outOfOrder, before) << entry.path();
    }
  }
  EXPECT_GT(order.lists, 0u);
}

}  // namespace
}  // namespace corvane::services

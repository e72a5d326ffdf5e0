/*
 * Renders small documents and compares the exact text, so the layout rules are pinned by strings
 * instead of by the document's inner form. Most cases build a grouped list of a chosen flat length
 * and render it just at and just past the limit: 32 columns for narrowPage, 1000 for widePage. A
 * group that fits stays on one line; one that does not breaks at its own separators. The remaining
 * cases cover the small building blocks, explicit page widths and the spacing of hyphens.
 */
#include "syntax/printer/layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syntax/printer/doc.h"

namespace corvane::syntax::printer {
namespace {

std::vector<Doc> letters(std::initializer_list<std::string_view> texts) {
  std::vector<Doc> docs;
  for (std::string_view t : texts) docs.push_back(text(t));
  return docs;
}

// A grouped list whose flat text is exactly `length` characters: elements
// "x" joined by ",", the last one "xx" for an even length.
Doc listOfFlatLength(std::size_t length) {
  // Separators take the odd columns: 33 gives 17 elements and 16 commas, while 32 gives 16
  // elements and 15 commas, 31 in all, which the "xx" below brings to 32. The length must be at
  // least 1, since back() needs an element.
  std::vector<Doc> elements((length + 1) / 2, text("x"));
  if (length % 2 == 0) elements.back() = text("xx");
  return groupedList(text(","), elements);
}

TEST(DocumentOperations, RenderAsStated) {
  // The space is written even when one side or both are empty.
  EXPECT_EQ(render(spacedConcat(text("range"), Doc{}), widePage), "range ");
  EXPECT_EQ(render(spacedConcat(Doc{}, Doc{}), widePage), " ");
  EXPECT_TRUE(text("").empty());
  EXPECT_EQ(render(enclose(text("("), text("a"), text(")")), widePage), "(a)");
  EXPECT_EQ(render(groupedList(text(","), {}), narrowPage), "");
  EXPECT_EQ(render(groupedList(text(","), letters({"a"})), narrowPage), "a");
  EXPECT_EQ(render(groupedList(text(","), letters({"a", "b", "c"})), narrowPage), "a,b,c");
  EXPECT_EQ(render(verticalList(letters({"a", "b"})), narrowPage), "a\nb");  // a break outside any group
  EXPECT_EQ(render(text("a\nb"), narrowPage), "a\nb");
}

TEST(DocumentOperations, PunctuateLeavesTheLastElementAlone) {
  std::vector<Doc> punctuated = punctuate(text(";"), letters({"a", "b", "c"}));
  ASSERT_EQ(punctuated.size(), 3u);
  EXPECT_EQ(render(concat(punctuated[0], punctuated[1], punctuated[2]), widePage), "a;b;c");
  EXPECT_TRUE(punctuate(text(";"), {}).empty());
}

TEST(Rendering, NarrowPageBreaksAGroupPastTheRibbon) {
  EXPECT_EQ(render(listOfFlatLength(32), narrowPage), "x,x,x,x,x,x,x,x,x,x,x,x,x,x,x,xx");
  std::string broken = render(listOfFlatLength(33), narrowPage);
  // A broken group breaks after each separator, not just where the line runs full, and the comma
  // stays at the end of its line.
  EXPECT_EQ(broken.substr(0, 6), "x,\nx,\n");
  EXPECT_EQ(broken.back(), 'x');
}

TEST(Rendering, TextAfterTheGroupUpToTheNextBreakCounts) {
  // 30 columns and a tail of 2 make 32, which fits; the tail of 3 below makes 33, so the group
  // breaks although it would fit alone.
  Doc fitsAlone = concat(listOfFlatLength(30), text("ab"));
  EXPECT_EQ(render(fitsAlone, narrowPage).find('\n'), std::string::npos);
  Doc tooLongWithTail = concat(listOfFlatLength(30), text("abc"));
  EXPECT_NE(render(tooLongWithTail, narrowPage).find('\n'), std::string::npos);
  // A later group's own break ends the line that counts.
  Doc tailBreaks = concat(listOfFlatLength(29), text("a"), groupedList(text(","), letters({"b", "c"})));
  // The first group counts 29 + 1 + 2 = 32 columns, up to the comma where the second may break.
  // The second would end at column 33 if flat, so it does break.
  EXPECT_EQ(render(tailBreaks, narrowPage), "x,x,x,x,x,x,x,x,x,x,x,x,x,x,xab,\nc");
}

TEST(Rendering, AGroupStartingPastTheRibbonNeverStaysFlat) {
  // Leading spaces use up columns like other text, so even a group of three characters breaks
  // here.
  Doc doc = concat(text(std::string(40, ' ')), groupedList(text(","), letters({"a", "b"})));
  EXPECT_EQ(render(doc, narrowPage), std::string(40, ' ') + "a,\nb");
  EXPECT_EQ(render(doc, widePage), std::string(40, ' ') + "a,b");
}

TEST(Rendering, WidthsCountCodePoints) {
  // 31 ASCII characters and one outside the Basic Multilingual Plane: 32 columns.
  std::vector<Doc> elements(15, text("x"));
  // This character is four bytes but one column: 16 elements and 15 commas make 31 columns and 34
  // bytes, so a count of bytes would break the group.
  elements.push_back(text("\xF0\x9F\x98\x80"));
  EXPECT_EQ(render(groupedList(text(","), elements), narrowPage).find('\n'), std::string::npos);
  // A 17th element and its comma bring the line to 33 columns.
  elements.push_back(text("y"));
  EXPECT_NE(render(groupedList(text(","), elements), narrowPage).find('\n'), std::string::npos);
}

TEST(Rendering, WidePageKeepsAThousandColumnsOnOneLine) {
  EXPECT_EQ(render(listOfFlatLength(1000), widePage).find('\n'), std::string::npos);
  EXPECT_NE(render(listOfFlatLength(1001), widePage).find('\n'), std::string::npos);
  std::string longText(5000, 'z');
  EXPECT_EQ(render(text(longText), narrowPage), longText);  // texts never break
}

TEST(Rendering, OuterGroupsAreDecidedFirst) {
  Doc inner = groupedList(text(","), letters({"b", "c"}));
  // Flat, the outer list needs 30 + 1 + 3 = 34 columns. Were the inner group decided first, it
  // could break while the outer stayed whole.
  Doc outer = groupedList(text(";"), {text(std::string(30, 'a')), inner});
  // The outer group breaks; the inner one then fits on its own line.
  EXPECT_EQ(render(outer, narrowPage), std::string(30, 'a') + ";\nb,c");
}

TEST(Rendering, RibbonIsRoundedHalfToEven) {
  EXPECT_EQ(render(listOfFlatLength(2), 5, 0.5f), "xx");  // 2.5 rounds to 2
  // Rounding 2.5 up to 3 would keep this list flat, so this case tells the two roundings apart.
  EXPECT_EQ(render(listOfFlatLength(3), 5, 0.5f), "x,\nx");
  EXPECT_EQ(render(listOfFlatLength(4), 7, 0.5f), "x,xx");  // 3.5 rounds to 4
  EXPECT_EQ(render(listOfFlatLength(5), 7, 0.5f), "x,\nx,\nx");
  EXPECT_EQ(render(listOfFlatLength(1), 80, 0.0f), "x");  // a list of one element has no break
}

TEST(Rendering, NeverWritesTwoAdjacentHyphens) {
  // Two hyphens start a comment in VHDL, so a space goes between them when they meet at a join,
  // also across the edge of a group as in the next case.
  EXPECT_EQ(render(concat(text("a-"), text("-b")), widePage), "a- -b");
  EXPECT_EQ(render(concat(text("a-"), group(text("-b"))), widePage), "a- -b");
  EXPECT_EQ(render(concat(text("a"), text("-b")), widePage), "a-b");
}

}  // namespace
}  // namespace corvane::syntax::printer

/*
 * Exercises the syntax tree together with the arena that owns its memory. Nodes are built bottom
 * up: children are allocated first, lists are gathered in vectors and copied in, and parents keep
 * pointers or views to them. The tests read such trees back, then check how the arena grows, moves
 * and frees its chunks. The last one covers integers that do not fit a machine word.
 */
#include "syntax/tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syntax/big_integer_value.h"

namespace corvane::syntax {
namespace {

// The text is copied, so the node does not depend on the caller's string.
const Expression* identifier(Arena& arena, std::string_view text) {
  return arena.make<Expression>(NameExpr{Name{NameRootIdent{arena.copyText(text)}, {}}});
}

TEST(SyntaxTree, BuildsAndReadsNestedNodes) {
  Arena arena;
  // signal DataBus : std_logic_vector(7 downto 0) := (others => '0');
  const Expression* seven =
      arena.make<Expression>(Literal{NumLiteral{Number{Constant{makeIntegerValue(7, arena)}}, {}}});
  const Expression* zero =
      arena.make<Expression>(Literal{NumLiteral{Number{Constant{makeIntegerValue(0, arena)}}, {}}});
  // This vector and those below are scratch space; the tree refers to the arena copies.
  std::vector<RangeConstraint> ranges{RangeRange{Range{RangeDirection::RangeDownTo, seven, zero}}};
  const TypeConstraint* constraint =
      arena.make<TypeConstraint>(TypeConstaintVector{arena.copyList(ranges), nullptr});
  const Expression* bit = arena.make<Expression>(NameExpr{Name{NameRootChar{U'0'}, {}}});
  std::vector<Choice> others{Others{}};
  std::vector<ElementAssociation> associations{{arena.make<List<Choice>>(arena.copyList(others)), bit}};
  const Expression* aggregate = arena.make<Expression>(Aggregate{arena.copyList(associations)});
  std::vector<std::string_view> names{arena.copyText("DataBus")};
  SignalDecl decl{arena.copyList(names),
                  ResolvedType{nullptr, Type{Name{NameRootIdent{"std_logic_vector"}, {}}, constraint}},
                  aggregate};
  // The positions are made up; the last check reads one back to show that the span travels with
  // the item.
  std::vector<Spanned<ArchDecl>> items{{SourcePos{0, 1, 1}, SourcePos{60, 2, 1}, ArchDecl{decl}}};
  List<Spanned<ArchDecl>> part = arena.copyList(items);

  ASSERT_EQ(part.size(), 1u);
  // std::get throws when a variant holds another alternative, so a wrong node kind fails the test
  // here and in the steps below.
  const auto& signal = std::get<SignalDecl>(part[0].value);
  EXPECT_EQ(signal.signalNames[0], "DataBus");
  const auto& vector = std::get<TypeConstaintVector>(*signal.signalType.subtype.constraint);
  const auto& range = std::get<RangeRange>(vector.indexConstraints[0]).range;
  EXPECT_EQ(range.direction, RangeDirection::RangeDownTo);
  EXPECT_EQ(
      std::get<Constant>(std::get<NumLiteral>(std::get<Literal>(*range.left)).number).integerValue.small(), 7);
  const auto& value = std::get<Aggregate>(*signal.signalDefault).associations[0];
  EXPECT_TRUE(std::holds_alternative<Others>(value.choices()[0]));
  EXPECT_EQ(part[0].end, (SourcePos{60, 2, 1}));
}

TEST(SyntaxTree, MkInfoKeepsPresentValuesWithTheirSpan) {
  Spanned<Opt<int>> present{SourcePos{3, 1, 4}, SourcePos{9, 1, 10}, Opt<int>(5)};
  // Turns a span around an optional value into an optional that holds value and span together.
  Opt<Spanned<int>> kept = spannedIfPresent(present);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->start.offset, 3u);
  EXPECT_EQ(kept->end.offset, 9u);
  EXPECT_EQ(kept->value, 5);

  // An absent value gives an empty result even though its positions are set; for pointers, null
  // counts as absent.
  EXPECT_FALSE(spannedIfPresent(Spanned<Opt<int>>{SourcePos{3, 1, 4}, SourcePos{3, 1, 4}, {}}));
  EXPECT_FALSE(spannedIfPresent(Spanned<const PortMap*>{SourcePos{}, SourcePos{}, nullptr}));
}

TEST(SyntaxTree, LongLeftNestedChainBuildsAndFreesWithoutRecursion) {
  constexpr int terms = 100000;
  // Held by pointer so that the arena can be destroyed at a chosen point, while the test is still
  // running.
  auto arena = std::make_unique<Arena>();
  const Expression* chain = identifier(*arena, "a");
  for (int i = 1; i < terms; ++i) {
    // The chain so far becomes the left operand, so the tree grows one level deeper with each
    // term.
    chain = arena->make<Expression>(BinOp{BinaryOp::Add, chain, identifier(*arena, "a")});
  }
  // Starts at 1 for the identifier at the bottom: 100000 terms make 99999 additions. The walk is a
  // loop, since recursion this deep could exhaust the stack.
  int depth = 1;
  for (const Expression* e = chain; const auto* op = std::get_if<BinOp>(e); e = op->leftOperand) ++depth;
  EXPECT_EQ(depth, terms);
  EXPECT_GT(arena->reservedBytes(), 0u);
  arena.reset();  // frees chunk by chunk; no node is visited
}

TEST(SyntaxTree, ArenaMovesOwnershipAndCopiesText) {
  Arena first;
  std::string source = "Counter";
  std::string_view copy = first.copyText(source);
  // Changing the source shows that the view points to the arena's own copy.
  source[0] = 'X';
  Arena second = std::move(first);
  // The view taken before the move still reads correctly, so the text stays readable under its new
  // owner.
  EXPECT_EQ(copy, "Counter");
  // The arena moved from reports no memory and still accepts an empty text.
  EXPECT_EQ(first.reservedBytes(), 0u);
  EXPECT_TRUE(first.copyText("").empty());
  // A value larger than a chunk gets a chunk of its own.
  std::vector<char32_t> large(1 << 20, U'x');
  // 1 << 20 characters of four bytes each are 4 MiB.
  List<char32_t> list = second.copyList(large);
  EXPECT_EQ(list.size(), large.size());
  EXPECT_EQ(list.back(), U'x');
}

TEST(SyntaxTree, ArenaHoldsLittleMoreThanItsNodes) {
  Arena arena;
  const char* first = static_cast<const char*>(arena.allocate(24, 8));
  // A large value in between does not end the chunk the small ones share.
  std::vector<char32_t> large(1 << 16, U'x');
  arena.copyList(large);
  const char* second = static_cast<const char*>(arena.allocate(24, 8));
  // Both requests are 24 bytes, a multiple of the alignment, so they lie side by side with no
  // header or padding between them.
  EXPECT_EQ(second, first + 24);
  // Many small nodes: the memory taken stays within a few percent of their size.
  const std::size_t before = arena.reservedBytes();
  constexpr std::size_t nodes = 20000, nodeSize = 80;
  for (std::size_t i = 0; i < nodes; ++i) arena.allocate(nodeSize, 8);
  // The nodes need 1,600,000 bytes, so the arena may take less than 1,648,000. Multiplying before
  // dividing keeps the integer arithmetic exact.
  EXPECT_LT(arena.reservedBytes() - before, nodes * nodeSize * 103 / 100);
}

TEST(SyntaxTree, IntegerValuesBeyondSixtyFourBits) {
  Arena arena;
  // Thirty digits, well past the twenty of the largest unsigned 64-bit value.
  mpz_class big("123456789012345678901234567890", 10);
  IntegerValue value = makeIntegerValue(big, arena);
  EXPECT_EQ(integerValueText(value), "123456789012345678901234567890");
  EXPECT_EQ(integerValueText(makeIntegerValue(mpz_class(42), arena)), "42");
  // Written out, this value would have a thousand million digits; the text keeps the exponent
  // instead.
  IntegerValue scaled = makeScaledIntegerValue(mpz_class(1), 999999999, arena);
  EXPECT_EQ(integerValueText(scaled), "1E999999999");
}

}  // namespace
}  // namespace corvane::syntax

#include "services/queries/unit_parse_memo.h"

#include <mutex>

namespace corvane::services {
namespace {

// Tells the memo apart from the other tables of a parse.
constexpr char kUnitParseMemo = 0;

// One place per parse: the one a cursor asks about again and again while its word is typed.
struct UnitParseMemo {
  mutable std::mutex mutex;
  mutable std::size_t offset = 0;
  mutable std::int64_t firstLine = 0;
  mutable std::weak_ptr<const parser::ParseResult> parse;
};

const UnitParseMemo& memoOf(const parser::ParseResult& of) {
  // The pointer is kept by the parse, so the reference lives as long as it does.
  return *std::static_pointer_cast<const UnitParseMemo>(
      of.derived(&kUnitParseMemo, [] { return std::make_shared<const UnitParseMemo>(); }));
}

}  // namespace

std::optional<UnitParseAt> notedUnitParse(const parser::ParseResult& of, std::size_t offset) {
  const UnitParseMemo& memo = memoOf(of);
  std::lock_guard lock(memo.mutex);
  if (memo.offset != offset) return std::nullopt;
  std::shared_ptr<const parser::ParseResult> parse = memo.parse.lock();
  if (!parse) return std::nullopt;
  return UnitParseAt{std::move(parse), memo.firstLine};
}

void noteUnitParse(const parser::ParseResult& of, std::size_t offset, const UnitParseAt& unit) {
  const UnitParseMemo& memo = memoOf(of);
  std::lock_guard lock(memo.mutex);
  memo.offset = offset;
  memo.firstLine = unit.firstLine;
  memo.parse = unit.parse;
}

}  // namespace corvane::services

#include "parser/design_file.h"

#include <optional>
#include <utility>
#include <vector>

#include "parser/kernel/token.h"
#include "parser/lexical/delimited.h"
#include "parser/lexical/space_consumer.h"
#include "parser/recovery/missing_semicolon.h"
#include "parser/units/design_file_items.h"
#include "text/utf8.h"

namespace corvane::parser {

using namespace syntax;

namespace {

// The file after its leading white space: the design units it holds, in source order.
Outcome parseDesignFileBody(Parser& p, std::vector<Spanned<Top>>& items, std::vector<Spanned<Top>>& cutShort) {
  return parseDesignFileItems(p, items, cutShort);
}

// The whole file: leading white space and comments, then the design units.
Outcome parseDesignFile(Parser& p, std::vector<Spanned<Top>>& items, std::vector<Spanned<Top>>& cutShort) {
  Seq seq(p);
  if (!seq(spaceConsumer(p))) return seq.fail();
  if (!seq(parseDesignFileBody(p, items, cutShort))) return seq.fail();
  return seq.ok();
}

// Parses `text`, the result's text or the part of it before a block comment that never closes,
// into `result` and `recovered`; false when a quiet pass met an error to report.
bool parseInto(ParseResult& result, std::string_view text, bool quiet, std::optional<uint32_t>& unclosedCommentAt,
               RecordedErrors& recovered) {
  Parser p(text, result.arena.get());
  p.quiet = quiet;
  std::vector<Spanned<Top>> items;
  std::vector<Spanned<Top>> cutShort;
  Seq seq(p);
  try {
    if (seq(parseDesignFile(p, items, cutShort)) && seq(endOfInput(p))) {
      result.designFile = result.arena->copyList(items);
      result.unitsCutShort = result.arena->copyList(cutShort);
    } else {
      if (quiet) return false;
      result.mainError = materialize(p.err, p.text);
    }
  } catch (const QuietPassAbandoned&) {
    return false;
  }
  recovered = std::move(p.recovered);
  unclosedCommentAt = p.unclosedCommentAt;
  return true;
}

// The error of the block comment at `at` that runs to the end of `text`.
Err unclosedCommentError(std::string_view text, uint32_t at) {
  Parser p(text);
  advance(p.s, text, at);
  skipBlockComment(p);
  return p.err;
}

// A comment that never closes swallows the rest of the file and so fails the unit it follows.
// The units before it are kept, read as if the text ended where the comment begins, with the open
// comment as one more recovered error at the end of the text; but only when that text ends with a
// whole unit: a unit cut off by the comment keeps the file's result as it was. `recoveredIn` is the
// text the recovered errors were met in, which their unexpected items are read from.
void keepUnitsBeforeUnclosedComment(ParseResult& result, uint32_t commentAt, RecordedErrors& recovered,
                                    std::string_view& recoveredIn) {
  ParseResult before;
  before.arena = std::make_unique<Arena>();
  std::optional<uint32_t> ignored;
  RecordedErrors beforeRecovered;
  const std::string_view beforeText = std::string_view(*result.text).substr(0, commentAt);
  parseInto(before, beforeText, false, ignored, beforeRecovered);
  if (before.mainError || before.designFile.empty() || beforeRecovered.anyAtOrBeyond(commentAt)) return;
  result.arena = std::move(before.arena);
  result.designFile = before.designFile;
  result.unitsCutShort = before.unitsCutShort;
  result.mainError.reset();
  recovered = std::move(beforeRecovered);
  recoveredIn = beforeText;
  // Met at the end of the whole text, it has no unexpected item to read from it.
  recovered.add(unclosedCommentError(*result.text, commentAt));
}

// Parses a text that is valid UTF-8.
std::shared_ptr<ParseResult> parseValidText(ParsePasses passes, std::string fileName, std::shared_ptr<const std::string> text) {
  auto result = std::make_shared<ParseResult>();
  result->fileName = std::move(fileName);
  result->text = std::move(text);
  result->arena = std::make_unique<Arena>();

  // Most files are legal: a quiet pass parses them without error detail. A file with an error to
  // report is parsed again in full; the quiet pass's tree is dropped with its arena.
  std::optional<uint32_t> unclosedCommentAt;
  RecordedErrors recovered;
  std::string_view recoveredIn = *result->text;
  if (passes == ParsePasses::FullOnly || !parseInto(*result, *result->text, true, unclosedCommentAt, recovered)) {
    *result->arena = Arena();
    parseInto(*result, *result->text, false, unclosedCommentAt, recovered);
    if (unclosedCommentAt) keepUnitsBeforeUnclosedComment(*result, *unclosedCommentAt, recovered, recoveredIn);
  }
  result->recovered = recovered.report(recoveredIn, result->unreported);
  for (ParseError& e : result->recovered) placeMissingSemicolon(e, recoveredIn);
  if (result->mainError) placeMissingSemicolon(*result->mainError, *result->text);
  return result;
}

}  // namespace

std::shared_ptr<const ParseResult> runDesignFileParser(std::string fileName, std::string text) {
  return runDesignFileParserWith(ParsePasses::QuietFirst, std::move(fileName), std::move(text));
}

std::shared_ptr<const ParseResult> runDesignFileParser(std::string fileName, std::shared_ptr<const std::string> text) {
  if (!text::isValidUtf8(*text)) text = std::make_shared<const std::string>(text::sanitizeUtf8(*text));
  return parseValidText(ParsePasses::QuietFirst, std::move(fileName), std::move(text));
}

std::shared_ptr<ParseResult> runDesignFileParserWith(ParsePasses passes, std::string fileName, std::string text) {
  text::repairUtf8(text);
  return parseValidText(passes, std::move(fileName), std::make_shared<const std::string>(std::move(text)));
}

}  // namespace corvane::parser

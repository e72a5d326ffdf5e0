#include "parser/design_file.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "parser/kernel/token.h"
#include "parser/kernel/utf8.h"
#include "parser/lexical/space_consumer.h"
#include "parser/units/design_file_items.h"

namespace corvane::parser {

using namespace syntax;

namespace {

// The file after its leading white space: the design units it holds, in source order.
Res parseDesignFileBody(Parser& p, std::vector<Info<Top>>& items) { return parseDesignFileItems(p, items); }

// The whole file: leading white space and comments, then the design units.
Res parseDesignFile(Parser& p, std::vector<Info<Top>>& items) {
  Seq seq(p);
  if (!seq(spaceConsumer(p))) return seq.fail();
  if (!seq(parseDesignFileBody(p, items))) return seq.fail();
  return seq.ok();
}

// Parses the text of `result` into it; false when a quiet pass met an error to report.
bool parseInto(ParseResult& result, bool quiet) {
  Parser p(*result.text, result.arena.get());
  p.quiet = quiet;
  std::vector<Info<Top>> items;
  Seq seq(p);
  try {
    if (seq(parseDesignFile(p, items)) && seq(endOfInput(p))) {
      result.designFile = result.arena->copyList(items);
    } else {
      if (quiet) return false;
      result.mainError = materialize(p.err, p.text);
    }
  } catch (const QuietPassAbandoned&) {
    return false;
  }
  std::reverse(p.recovered.begin(), p.recovered.end());
  result.recovered = thinRecoveredErrors(std::move(p.recovered));
  return true;
}

}  // namespace

std::shared_ptr<const ParseResult> runDesignFileParser(std::string fileName, std::string text) {
  return runDesignFileParserWith(ParsePasses::QuietFirst, std::move(fileName), std::move(text));
}

std::shared_ptr<const ParseResult> runDesignFileParserWith(ParsePasses passes, std::string fileName, std::string text) {
  auto result = std::make_shared<ParseResult>();
  result->fileName = std::move(fileName);
  if (!isValidUtf8(text)) text = sanitizeUtf8(text);
  result->text = std::make_shared<const std::string>(std::move(text));
  result->arena = std::make_unique<Arena>();

  // Most files are legal: a quiet pass parses them without error detail. A file with an error to
  // report is parsed again in full; the quiet pass's tree is dropped with its arena.
  if (passes == ParsePasses::FullOnly || !parseInto(*result, true)) {
    *result->arena = Arena();
    parseInto(*result, false);
  }
  return result;
}

}  // namespace corvane::parser

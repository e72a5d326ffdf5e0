/*
 * Yields the findings of a parse as pieces of one JSON array, one piece for each call, until an
 * empty optional marks the end. The state lives in the returned callable, so a call goes on where
 * the last one stopped.
 */
#include "app/server/lint_answer.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <utility>

#include "app/jsonrpc/json_text.h"
#include "app/jsonrpc/wire_records.h"
#include "services/lint/parse_error_lint.h"

namespace corvane::app::server {

namespace {

// A piece ends after the finding that takes it past this size.
constexpr std::size_t kPieceBytes = 64 * 1024;

}  // namespace

AnswerPieces lintAnswerPieces(services::ParseResultPtr result, bool fancy, std::string fileName) {
  auto findings = std::make_shared<services::ReportedFindings>(fancy, *result, std::move(fileName));
  bool opened = false;
  bool anyFinding = false;
  bool closed = false;
  return [result = std::move(result), findings, opened, anyFinding, closed]() mutable -> std::optional<AnswerText> {
    if (closed) return std::nullopt;
    std::string text;
    if (!opened) {
      text += '[';
      opened = true;
    }
    while (text.size() < kPieceBytes) {
      std::optional<services::Lint> finding = findings->next();
      // Without findings the first call gives "[]" and the second nothing. When the last finding
      // fills a piece, the next piece is just the closing bracket.
      if (!finding) {
        text += ']';
        closed = true;
        break;
      }
      if (anyFinding) text += ',';
      anyFinding = true;
      text += jsonrpc::compactJson(jsonrpc::lintToJSON(*finding));
    }
    return AnswerText(std::move(text));
  };
}

}  // namespace corvane::app::server

#pragma once

// The editor records on the socket: the request location a method reads and
// the lists it answers with.

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/server/answer_text.h"
#include "services/editor/editor_records.h"
#include "services/queries/completion_query.h"
#include "services/cache/snapshot_derived.h"

namespace corvane::app::server {

nlohmann::json locationsToJSON(const std::vector<services::Loc>& locations);
// The compact JSON text of each snippet of a list, in its order, each after a comma.
using EncodedSnippets = std::vector<std::string>;
EncodedSnippets encodeSnippets(const services::EntitySnippets& snippets);

// The compact JSON text of the answer's entries, written without building a JSON value: the
// answer may hold every entity of the project. The snippets' texts are shared from `encoded`,
// when given, which must have been made from the answer's snippet list.
AnswerText completionsAnswerText(const services::CompletionAnswer& answer,
                                 std::shared_ptr<const EncodedSnippets> encoded = nullptr);

// The completion answers' texts, each snippet list encoded once. Safe to share between threads.
class CompletionTexts {
 public:
  AnswerText answerText(const services::CompletionAnswer& answer);
  // Encodes the snippets ahead of the first answer that needs them.
  void prepare(const std::shared_ptr<const services::EntitySnippets>& snippets) {
    encoded_.of(snippets, encodeSnippets);
  }

 private:
  services::SnapshotDerived<services::EntitySnippets, EncodedSnippets> encoded_;
};

// The decoder's message when the value is no request location; else nothing, with the location
// decoded in `decoded`, but for its text, which may be megabytes: that is checked as the decoder
// checks it, and left in the value for takeRequestText.
std::optional<std::string> requestLocationMismatch(const nlohmann::json& value, std::any& decoded);
// Moves the text of a location that requestLocationMismatch has decoded out of its value.
void takeRequestText(nlohmann::json& value, std::any& decoded);

}  // namespace corvane::app::server

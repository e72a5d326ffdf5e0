/*
 * Writes completion lists as JSON text without building a JSON value, and decodes request
 * locations without copying their text. Both the snippet texts kept for several answers and the
 * entries written anew for each answer go through appendCompletion, so they have the same form.
 * For a location, requestLocationMismatch comes first and fills `decoded`; takeRequestText then
 * needs that record and the unchanged value to move the text across.
 */
#include "app/server/editor_answers.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>
#include <utility>

#include "app/jsonrpc/json_text.h"

#include "services/editor/json/completion_json.h"
#include "services/editor/json/loc_json.h"
#include "services/editor/json/request_location_json.h"

namespace corvane::app::server {

namespace {

// Must equal the number of members that forEachCompletionMember reports: membersOf drops a
// seventh, and with only five the unfilled slot would be written as an empty key with null.
constexpr std::size_t kCompletionMembers = 6;
using CompletionMembers = std::array<std::pair<std::string_view, std::optional<std::string_view>>, kCompletionMembers>;

CompletionMembers membersOf(const services::Completion& completion) {
  CompletionMembers members;
  std::size_t next = 0;
  services::forEachCompletionMember(completion, [&](std::string_view key, std::optional<std::string_view> text) {
    if (next < members.size()) members[next++] = {key, text};
  });
  return members;
}

// The positions of the members in the order compactJson writes them; the same for every entry.
const std::array<std::size_t, kCompletionMembers>& memberOrder() {
  static const std::array<std::size_t, kCompletionMembers> order = [] {
    CompletionMembers members = membersOf(services::Completion{});
    std::array<std::size_t, kCompletionMembers> positions;
    std::iota(positions.begin(), positions.end(), 0);
    std::sort(positions.begin(), positions.end(), [&](std::size_t a, std::size_t b) {
      // Only the keys are compared, since the texts may have pointed into the temporary
      // completion, which is gone by now.
      return jsonrpc::memberPrecedes(members[a].first, members[b].first);
    });
    return positions;
  }();
  return order;
}

void appendCompletion(std::string& out, const services::Completion& completion) {
  CompletionMembers members = membersOf(completion);
  out += '{';
  for (std::size_t position : memberOrder()) {
    const auto& [key, text] = members[position];
    if (position != memberOrder().front()) out += ',';
    jsonrpc::appendJsonString(out, key);
    out += ':';
    if (text)
      jsonrpc::appendJsonString(out, *text);
    else
      out += "null";
  }
  out += '}';
}

}  // namespace

nlohmann::json locationsToJSON(const std::vector<services::Loc>& locations) { return services::encodeLocList(locations); }

EncodedSnippets encodeSnippets(const services::EntitySnippets& snippets) {
  EncodedSnippets texts;
  texts.reserve(snippets.entries().size());
  for (const services::Completion& snippet : snippets.entries()) {
    std::string text = ",";
    appendCompletion(text, snippet);
    texts.push_back(std::move(text));
  }
  return texts;
}

AnswerText completionsAnswerText(const services::CompletionAnswer& answer,
                                 std::shared_ptr<const EncodedSnippets> encoded) {
  std::string text = "[";
  auto appendEntries = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      if (text.size() > 1) text += ',';
      appendCompletion(text, answer.entries[i]);
    }
  };
  appendEntries(0, answer.leading());
  if (!encoded) {
    for (const services::Completion* snippet : answer.snippets) {
      if (text.size() > 1) text += ',';
      appendCompletion(text, *snippet);
    }
    appendEntries(answer.leading(), answer.entries.size());
    return AnswerText(text + ']');
  }
  // The shared texts each begin with a comma, which the first entry of all goes without.
  bool first = text.size() == 1;
  AnswerText pieces(std::move(text));
  for (const services::Completion* snippet : answer.snippets) {
    // The pointer's distance from the start of the snippet list is the index of its text: a
    // snippet that is the third entry gives 2. This holds only for snippets that point into that
    // very list.
    std::string_view shared = (*encoded)[static_cast<std::size_t>(snippet - answer.snippetList->entries().data())];
    pieces.appendShared(first ? shared.substr(1) : shared);
    first = false;
  }
  pieces.keep(std::move(encoded));
  // A moved-from string has unspecified content, so it is emptied before it takes the trailing
  // entries.
  text.clear();
  for (std::size_t i = answer.leading(); i < answer.entries.size(); ++i) {
    // `first` decides here and not the length of the text, which starts empty although entries may
    // already stand in the pieces.
    if (!first) text += ',';
    first = false;
    appendCompletion(text, answer.entries[i]);
  }
  pieces.append(text + "]");
  return pieces;
}

AnswerText CompletionTexts::answerText(const services::CompletionAnswer& answer) {
  // There is nothing to share, so the snippet list is not encoded for this answer.
  if (answer.snippets.empty()) return completionsAnswerText(answer);
  return completionsAnswerText(answer, encoded_.of(answer.snippetList, encodeSnippets));
}

namespace {

// The member of a location that holds its text.
constexpr std::string_view kText = "contents";

std::optional<std::string> decodedLocationMismatch(const nlohmann::json& value, std::any& decoded) {
  services::Decoded<services::RequestLocation> location = services::parseRequestLocation(value);
  if (const auto* failure = std::get_if<services::DecodeFailure>(&location)) return failure->message;
  decoded = std::get<services::RequestLocation>(std::move(location));
  return std::nullopt;
}

}  // namespace

std::optional<std::string> requestLocationMismatch(const nlohmann::json& value, std::any& decoded) {
  const auto text = value.is_object() ? value.find(kText) : value.end();
  // A missing or non-string text goes to the decoder as it is, so that any message is the
  // decoder's own.
  if (text == value.end() || !text->is_string()) return decodedLocationMismatch(value, decoded);
  // Decoded with an empty text in its place, which the decoder takes as it takes any other.
  nlohmann::json textless = nlohmann::json::object();
  for (auto member = value.begin(); member != value.end(); ++member)
    textless[member.key()] = member == text ? nlohmann::json("") : *member;
  return decodedLocationMismatch(textless, decoded);
}

// Casts to the exact type that decodedLocationMismatch stored, and throws when `decoded` holds
// another or the value has no string under kText. The value keeps the member, with its string
// moved from.
void takeRequestText(nlohmann::json& value, std::any& decoded) {
  std::any_cast<services::RequestLocation&>(decoded).contents =
      services::RequestText(std::move(value.at(kText).get_ref<std::string&>()));
}

}  // namespace corvane::app::server

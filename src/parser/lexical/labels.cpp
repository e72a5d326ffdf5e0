/*
 * Holds the texts of the labels and messages used in syntax errors and interns them into ids. Each
 * table is filled on first use, and the inline lookups in the header then index it by enum value.
 */
#include "parser/lexical/labels.h"

#include <array>
#include <string_view>

namespace corvane::parser {
namespace {

// The order must follow Label. A text left out at the end would still compile and leave an empty
// label.
constexpr std::array<std::string_view, static_cast<size_t>(Label::Count)> kLabelTexts = {
    "term",        "integer",     "float",
    "numeric character", "character", "Name root",
    "white space", "Architecture body statement", "Class",
};

// In the order of Msg, under the same rule.
constexpr std::array<std::string_view, static_cast<size_t>(Msg::Count)> kMessageTexts = {
    "thing",
    "arch top termconsume",
    "no term consume",
    "Error parsing prefix operator",
    "Error parsing operator",
    "Error parsing symbol operator",
};

// Interns every text of a table once; the static initialisation is thread-safe.
template <class Id, size_t N, class Intern>
std::array<Id, N> internAll(const std::array<std::string_view, N>& texts, Intern intern) {
  std::array<Id, N> ids{};
  for (size_t i = 0; i < N; ++i) ids[i] = intern(texts[i]);
  return ids;
}

}  // namespace

const ItemId* labelItemTable() {
  static const auto ids = internAll<ItemId>(kLabelTexts, internLabel);
  return ids.data();
}

const MessageId* messageIdTable() {
  static const auto ids = internAll<MessageId>(kMessageTexts, internMessage);
  return ids.data();
}

}  // namespace corvane::parser

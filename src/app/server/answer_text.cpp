/*
 * Collects an answer as an ordered list of views, some into strings it owns and some into text
 * kept alive by its owners, so that merging two answers copies no shared bytes; only joined()
 * does.
 */
#include "app/server/answer_text.h"

#include <algorithm>
#include <iterator>

namespace corvane::app::server {

void AnswerText::append(std::string text) {
  // Skipping empty text leaves every owned string with exactly one piece, in the same order, which
  // the merge below relies on.
  if (text.empty()) return;
  owned_.push_back(std::move(text));
  pieces_.push_back(owned_.back());
}

void AnswerText::append(AnswerText other) {
  // Owned texts move over and their views are made afresh: a short string's bytes move with it.
  std::size_t ownedIndex = 0;
  for (std::string_view piece : other.pieces_) {
    // One index is enough: with pieces A (owned), S (shared), B (owned), A matches and moves the
    // index to B, S differs from B and stays a view, then B matches.
    if (ownedIndex < other.owned_.size() && piece.data() == other.owned_[ownedIndex].data()) {
      append(std::move(other.owned_[ownedIndex++]));
    } else {
      appendShared(piece);
    }
  }
  std::move(other.owners_.begin(), other.owners_.end(), std::back_inserter(owners_));
}

std::size_t AnswerText::size() const {
  std::size_t total = 0;
  for (std::string_view piece : pieces_) total += piece.size();
  return total;
}

std::string AnswerText::joined() const {
  std::string text;
  text.reserve(size());
  for (std::string_view piece : pieces_) text += piece;
  return text;
}

}  // namespace corvane::app::server

#pragma once

// The bytes of an answer as a sequence of pieces, written with gather writes.
// A piece is either text the answer owns or a view into text shared with other
// answers (the encoded snippets of a snapshot), which the answer keeps alive:
// a large answer made of shared pieces is never copied before the socket.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::app::server {

class AnswerText {
 public:
  AnswerText() = default;
  explicit AnswerText(std::string text) { append(std::move(text)); }

  void append(std::string text);
  // `text` must live as long as something kept with keep().
  void appendShared(std::string_view text) { pieces_.push_back(text); }
  void keep(std::shared_ptr<const void> owner) { owners_.push_back(std::move(owner)); }
  void append(AnswerText other);

  const std::vector<std::string_view>& pieces() const { return pieces_; }
  std::size_t size() const;
  std::string joined() const;

 private:
  std::deque<std::string> owned_;  // a deque: its elements never move, so views into them stay valid
  std::vector<std::string_view> pieces_;
  std::vector<std::shared_ptr<const void>> owners_;
};

}  // namespace corvane::app::server

#include "app/server/answer_text.h"

#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <iterator>

#include "services/io/io_error.h"

namespace corvane::app::server {

void AnswerText::append(std::string text) {
  if (text.empty()) return;
  owned_.push_back(std::move(text));
  pieces_.push_back(owned_.back());
}

void AnswerText::append(AnswerText other) {
  // Owned texts move over and their views are made afresh: a short string's bytes move with it.
  std::size_t ownedIndex = 0;
  for (std::string_view piece : other.pieces_) {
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

void writeAnswer(int fd, const AnswerText& answer, const std::string& name) {
  const std::vector<std::string_view>& pieces = answer.pieces();
  std::size_t next = 0;  // the first piece not yet written whole
  std::size_t offset = 0;  // bytes of it already written
  std::vector<iovec> vectors;
  while (next < pieces.size()) {
    vectors.clear();
    for (std::size_t i = next; i < pieces.size() && vectors.size() < IOV_MAX; ++i) {
      std::size_t skip = i == next ? offset : 0;
      vectors.push_back({const_cast<char*>(pieces[i].data()) + skip, pieces[i].size() - skip});
    }
    msghdr message{};
    message.msg_iov = vectors.data();
    message.msg_iovlen = vectors.size();
    ssize_t n = ::sendmsg(fd, &message, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw services::IoError(name, "send", errno);
    }
    auto written = static_cast<std::size_t>(n);
    while (next < pieces.size() && written >= pieces[next].size() - offset) {
      written -= pieces[next].size() - offset;
      offset = 0;
      ++next;
    }
    offset += written;
  }
}

}  // namespace corvane::app::server

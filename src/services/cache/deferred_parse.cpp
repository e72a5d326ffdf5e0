/*
 * Shares one parse between threads through a small state machine guarded by a mutex. Waiting goes
 * to Running and then to Made or Failed, or to Dropped, from which get() can still start it.
 * Whoever sets Running is the one thread that makes the parse; the others wait on the condition
 * variable.
 */
#include "services/cache/deferred_parse.h"

#include "services/cache/parse_result_bytes.h"

namespace corvane::services {

DeferredParse::DeferredParse(std::string fileKey, std::string text)
    : fileKey_(std::move(fileKey)), text_(std::move(text)) {}

std::shared_ptr<DeferredParse> DeferredParse::made(ParseResultPtr result) {
  auto parse = std::make_shared<DeferredParse>(std::string(), std::string());
  parse->state_ = State::Made;
  // Measured before the next line moves `result` away; a null result counts as 0 bytes.
  parse->resultBytes_ = result ? parseResultBytes(*result) : 0;
  parse->result_ = std::move(result);
  return parse;
}

std::shared_ptr<DeferredParse> DeferredParse::begunHere(std::string fileKey) {
  auto parse = std::make_shared<DeferredParse>(std::move(fileKey), std::string());
  parse->state_ = State::Running;
  return parse;
}

ParseResultPtr DeferredParse::makeHere(const TextParser& parse, const std::string& text) {
  std::unique_lock lock(mutex_);
  // The state is not checked here: begunHere has already set Running, which keeps get() and
  // runIfWanted from starting the parse as well.
  make(lock, parse, nullptr, &text);
  if (failure_) std::rethrow_exception(failure_);
  return result_;
}

void DeferredParse::make(std::unique_lock<std::mutex>& lock, const TextParser& parse,
                         const std::function<void()>* beforeDone, const std::string* text) {
  // The parser runs unlocked, so isOf, heldBytes and a timed-out waitUntil need not wait for it.
  // Reading text_ without the lock holds only because nothing changes it while the state is
  // Running.
  lock.unlock();
  ParseResultPtr result;
  std::exception_ptr failure;
  try {
    result = parse(fileKey_, text ? *text : text_);
  } catch (...) {
    failure = std::current_exception();
  }
  std::size_t bytes = result ? parseResultBytes(*result) : 0;
  // Runs unlocked with the state still Running, and not after a failure. Calling get() on this
  // same parse from it would wait forever.
  if (beforeDone && !failure) (*beforeDone)();
  lock.lock();
  result_ = std::move(result);
  resultBytes_ = bytes;
  failure_ = failure;
  state_ = failure ? State::Failed : State::Made;
  // Under the lock, as isOf reads it: a parse made by get() may still be its file's pending one.
  if (!failure) std::string().swap(text_);
  changed_.notify_all();
}

bool DeferredParse::isOf(const std::string& text) {
  std::lock_guard lock(mutex_);
  if (state_ != State::Made) return text_ == text;
  // A text with bytes that are no UTF-8 is parsed in a repaired copy, which this then does not
  // match: it is parsed again, through the cache of parses.
  return result_ && result_->text && *result_->text == text;
}

std::size_t DeferredParse::heldBytes() {
  std::lock_guard lock(mutex_);
  return sizeof(*this) + (state_ == State::Made ? resultBytes_ : text_.capacity());
}

ParseResultPtr DeferredParse::get(const TextParser& parse) {
  std::unique_lock lock(mutex_);
  if (state_ == State::Waiting || state_ == State::Dropped) {
    state_ = State::Running;
    make(lock, parse, nullptr);
  }
  // After a make() on this thread the condition already holds. A failure is kept, not retried:
  // later calls throw the same exception.
  changed_.wait(lock, [this] { return state_ == State::Made || state_ == State::Failed; });
  if (failure_) std::rethrow_exception(failure_);
  return result_;
}

void DeferredParse::runIfWanted(const TextParser& parse, const std::function<void()>& beforeDone) {
  std::unique_lock lock(mutex_);
  if (state_ != State::Waiting) return;
  state_ = State::Running;
  make(lock, parse, &beforeDone);
}

std::optional<ParseResultPtr> DeferredParse::waitUntil(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(mutex_);
  changed_.wait_until(lock, deadline, [this] { return state_ != State::Waiting && state_ != State::Running; });
  // A failed or dropped parse gives nothing, just as a passed deadline does; a parse made with a
  // null result gives an optional that holds null.
  if (state_ != State::Made) return std::nullopt;
  return result_;
}

void DeferredParse::drop() {
  std::lock_guard lock(mutex_);
  if (state_ != State::Waiting) return;
  // text_ stays, since a later get() may still parse it.
  state_ = State::Dropped;
  changed_.notify_all();
}

}  // namespace corvane::services

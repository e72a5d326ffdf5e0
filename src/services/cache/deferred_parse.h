#pragma once

// One parse of one text of one file, made once and shared: by whichever
// thread needs it first, or by a background worker while requests wait for it
// a bounded time. A parse that nobody has begun can be dropped when a newer
// text of its file arrives.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "services/project/project_parse_result.h"

namespace corvane::services {

using TextParser = std::function<ParseResultPtr(const std::string& fileKey, const std::string& text)>;

class DeferredParse {
 public:
  DeferredParse(std::string fileKey, std::string text);

  // A parse that is already made.
  static std::shared_ptr<DeferredParse> made(ParseResultPtr result);
  // A parse begun by this thread, which then makes it by makeHere of a text it holds (this keeps
  // no copy); whoever asks for it meanwhile waits.
  static std::shared_ptr<DeferredParse> begunHere(std::string fileKey);
  // Makes a parse begunHere of `text`, and gives it (or throws what the parse threw).
  ParseResultPtr makeHere(const TextParser& parse, const std::string& text);

  // Whether this is the parse of `text`: compared with the text to parse until the parse is made,
  // then with the parse's own text, as this copy is let go once the parse keeps one.
  bool isOf(const std::string& text);

  // The bytes held: the text's until the parse is made, the parse's then.
  std::size_t heldBytes();

  // The parse, made on this thread unless another thread makes it (then this
  // one waits for it). A dropped parse is made all the same.
  ParseResultPtr get(const TextParser& parse);

  // Makes the parse on this thread unless it was begun or dropped;
  // `beforeDone` runs once it is made, before anyone waiting sees it.
  void runIfWanted(const TextParser& parse, const std::function<void()>& beforeDone);

  // The parse when it is made before `deadline`; nothing when it is not, or
  // when it was dropped before anyone began it.
  std::optional<ParseResultPtr> waitUntil(std::chrono::steady_clock::time_point deadline);

  // Drops the parse unless it was begun; whoever waits for it stops waiting.
  void drop();

 private:
  enum class State { Waiting, Running, Made, Failed, Dropped };

  // Runs the parse when `state_` was just set to Running by this thread: of `text` when given,
  // else of its own.
  void make(std::unique_lock<std::mutex>& lock, const TextParser& parse, const std::function<void()>* beforeDone,
            const std::string* text = nullptr);

  std::string fileKey_;
  std::string text_;
  std::mutex mutex_;
  std::condition_variable changed_;
  State state_ = State::Waiting;
  ParseResultPtr result_;
  std::size_t resultBytes_ = 0;
  std::exception_ptr failure_;
};

}  // namespace corvane::services

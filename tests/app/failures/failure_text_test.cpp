/*
 * Checks the text that commandFailureText makes from a failure. An IoError gives its path, what
 * could not be done and the system's words for the error number; another exception gives its own
 * message.
 */
#include "app/failures/failure_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

#include "services/io/io_error.h"

namespace {

using corvane::app::commandFailureText;
using corvane::services::IoError;

TEST(FailureText, AnInputOutputFailureSaysWhatFailedOnWhichPathAndWhy) {
  struct Case {
    IoError failure;
    std::string text;
  };
  // The operation's name picks the words: openBinaryFile and openFile both read "cannot open".
  // epoll_wait is printed by name with "failed", and getEnv with ENOENT gives "not set" in place
  // of the system's text.
  const std::vector<Case> cases = {
      {IoError("nonexist.yaml", "openBinaryFile", ENOENT), "nonexist.yaml: cannot open: No such file or directory"},
      {IoError("out/tags", "openFile", ENOENT), "out/tags: cannot open: No such file or directory"},
      {IoError("corvane.sock", "hGetBufSome", ECONNRESET), "corvane.sock: cannot read: Connection reset by peer"},
      {IoError("tags", "hPutStr", ENOSPC), "tags: cannot write: No space left on device"},
      {IoError("corvane.sock", "connect", ECONNREFUSED), "corvane.sock: cannot connect: Connection refused"},
      {IoError("HOME", "getEnv", ENOENT), "HOME: not set"},
      {IoError("x", "epoll_wait", EBADF), "x: epoll_wait failed: Bad file descriptor"},
  };
  for (const Case& c : cases) EXPECT_EQ(commandFailureText(c.failure), c.text);
  EXPECT_EQ(commandFailureText(std::runtime_error("any other text")), "any other text");
}

}  // namespace

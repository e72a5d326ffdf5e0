/*
 * Checks where log messages go before and after a logger is given a file. Without setup, DEBUG is
 * dropped and ERROR reaches stderr; after setupFsLogger, lines go to the file of the logger they
 * name. The FsLog tests share process-wide logging state, which the fixture resets after each one,
 * while the format test calls a plain function and needs no fixture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "services/log/fs_log.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class FsLog : public ::testing::Test {
 protected:
  // Runs before dir is destroyed, so no logger is still set up on a file in it when the next test
  // starts.
  void TearDown() override { resetLogging(); }
  testing::TempDir dir;
};

TEST_F(FsLog, OffByDefaultDebugGoesNowhere) {
  EXPECT_FALSE(logEnabled(kFsAccessLoggerName, Priority::DEBUG));
  ::testing::internal::CaptureStderr();
  logMessage(kFsAccessLoggerName, Priority::DEBUG, "getTask");
  logMessage(kFsAccessLoggerName, Priority::ERROR, "worker failed");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "worker failed\n");
}

TEST_F(FsLog, FileIsEmptiedPrivateAndHoldsFormattedLines) {
  // Old text and mode 0644 are put there first, so that both the emptying and the change to 0600
  // can be seen.
  std::string path = dir.write(kFsLogFileName, "old run\n");
  ::chmod(path.c_str(), 0644);
  setupFsLogger(kFsAccessLoggerName, path, Priority::DEBUG);

  ::testing::internal::CaptureStderr();
  logMessage(kFsAccessLoggerName, Priority::DEBUG, "queueTask: src/ä.vhd FileAdded");
  logMessage(kLspLoggerName, Priority::ERROR, "not for this file");
  // One configured log is enough to keep stderr quiet, even for an ERROR of another logger.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  std::string text = readAll(path);
  std::regex line(
      "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} \\[ThreadId [0-9]+\\] DEBUG fs-access - "
      "queueTask: src/\xC3\xA4\\.vhd FileAdded\n");
  // regex_match has to cover the whole text, so a leftover "old run" or the other logger's line
  // would fail here.
  EXPECT_TRUE(std::regex_match(text, line)) << text;
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(FsLog, BothLogsKeepTheirOwnLines) {
  std::string fsPath = dir / kFsLogFileName;
  std::string lspPath = dir / kLspLogFileName;
  setupFsLogger(kFsAccessLoggerName, fsPath, Priority::DEBUG);
  setupFsLogger(kLspLoggerName, lspPath, Priority::DEBUG);
  logMessage(kFsAccessLoggerName, Priority::DEBUG, "fs line");
  logMessage(kLspLoggerName, Priority::DEBUG, "lsp line");
  EXPECT_NE(readAll(fsPath).find("fs-access - fs line\n"), std::string::npos);
  EXPECT_EQ(readAll(fsPath).find("lsp line"), std::string::npos);
  EXPECT_NE(readAll(lspPath).find("lsp - lsp line\n"), std::string::npos);
}

TEST_F(FsLog, RefusesALinkInPlaceOfTheFile) {
  std::string target = dir.write("victim", "keep me");
  std::filesystem::create_symlink(target, dir / kFsLogFileName);
  EXPECT_THROW(setupFsLogger(kFsAccessLoggerName, dir / kFsLogFileName, Priority::DEBUG), std::runtime_error);
  // The refusal must come before anything is emptied, or the link's target would lose its text.
  EXPECT_EQ(readAll(target), "keep me");
  EXPECT_FALSE(logEnabled(kFsAccessLoggerName, Priority::DEBUG));
}

TEST(FsLogFormat, WriteFailureLineEscapesNonAscii) {
  // Non-ASCII characters become decimal code points: C3 A4 gives 3 * 64 + 36 = 228, and E2 82 AC
  // gives 8364.
  EXPECT_EQ(logWriteFailureLine("No space left on device", "a \xC3\xA4 \xE2\x82\xAC"),
            "Error writing log message: No space left on device (original message: a \\228 \\8364)");
  // A byte that starts no complete sequence stands for itself and keeps the byte after it.
  EXPECT_EQ(logWriteFailureLine("e", "\xC3( \xE2\x82"), "Error writing log message: e (original message: \\195( \\226\\130)");
}

}  // namespace
}  // namespace corvane::services

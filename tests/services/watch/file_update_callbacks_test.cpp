/*
 * Checks how a file event becomes an update of tables: a handler reads and parses the named file
 * and hands the result to callbacks, and two combined records are called one after the other. The
 * callbacks append to a shared log, which shows both what was called and in which order, while
 * real paths in a scratch directory supply good text, fatal errors and things that are no regular
 * file.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/held_fifo.h"
#include "services/temp_dir.h"
#include "services/watch/file_update_callbacks.h"

namespace corvane::services {
namespace {

using Items = std::string;

// A record that writes what it is called with into a shared log.
FileUpdateCallbacks<Items> loggingRecord(const std::string& name, std::vector<std::string>& log) {
  FileUpdateCallbacks<Items> record;
  // The log is captured by reference and must outlive the record; the name is copied, since the
  // argument may be a temporary.
  record.onFileAdded = [&log, name](const std::string& library, const std::string& key, const Items& items) {
    log.push_back(name + " added " + library + " " + key + " " + items);
  };
  record.onFileModified = [&log, name](const std::string& library, const std::string& key, const Items& items) {
    log.push_back(name + " modified " + library + " " + key + " " + items);
  };
  record.onFileRemoved = [&log, name](const std::string& library, const std::string& key) {
    log.push_back(name + " removed " + library + " " + key);
  };
  return record;
}

// Items are the text itself; a text starting with "!" is a fatal error.
std::optional<Items> parseText(const std::string&, std::string text) {
  if (!text.empty() && text[0] == '!') return std::nullopt;
  return text;
}

TEST(FileUpdateCallbacks, IndexFirstThenScopesAndRemovalsReadNothing) {
  testing::TempDir dir;
  dir.write("a.vhd", "A");
  dir.write("broken.vhd", "!");
  std::vector<std::string> log;
  auto handler = reparsingHandler<Items>(
      SourceKeys(dir.path()), combinedCallbacks(loggingRecord("index", log), loggingRecord("scope", log)),
      parseText);
  handler("work", "a.vhd", FileEvent::FileAdded);
  handler("work", "a.vhd", FileEvent::FileModified);
  // The parser gives nullopt here, so neither record hears of the event and the expected log has
  // no line for it.
  handler("work", "broken.vhd", FileEvent::FileModified);
  // No such file was ever written: the removal passes without a read, while the same path as a
  // modification throws below.
  handler("work", "gone.vhd", FileEvent::FileRemoved);
  std::vector<std::string> expected = {
      "index added work a.vhd A",    "scope added work a.vhd A",
      "index modified work a.vhd A", "scope modified work a.vhd A",
      "index removed work gone.vhd",             "scope removed work gone.vhd"};
  EXPECT_EQ(log, expected);
  EXPECT_THROW(handler("work", "gone.vhd", FileEvent::FileModified), std::runtime_error);
}

// A watched path that became a FIFO (a writer holding it) or a folder is not read: its rows go
// as for a removal, with its skip line.
TEST(FileUpdateCallbacks, APathThatIsNoRegularFileLeavesTheTables) {
  testing::TempDir dir;
  // While a writer holds a FIFO open but sends nothing, a plain read waits for data, so a handler
  // that read it would hang the test.
  testing::HeldFifo fifo(dir / "fifo.vhd");
  ASSERT_TRUE(fifo.held());
  dir.mkdir("folder.vhd");
  std::vector<std::string> log;
  auto handler = reparsingHandler<Items>(SourceKeys(dir.path()), loggingRecord("index", log), parseText);
  ::testing::internal::CaptureStderr();
  handler("work", "fifo.vhd", FileEvent::FileModified);
  // The kind of path decides, not the event: even an addition ends as a removal in the log.
  handler("work", "folder.vhd", FileEvent::FileAdded);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "fifo.vhd: skipped, not a regular file (a FIFO)\n"
            "folder.vhd: skipped, not a regular file (a directory)\n");
  EXPECT_EQ(log, (std::vector<std::string>{"index removed work fifo.vhd", "index removed work folder.vhd"}));
}

TEST(FileUpdateCallbacks, SecondRecordSkippedWhenTheFirstThrows) {
  std::vector<std::string> log;
  FileUpdateCallbacks<Items> failing = loggingRecord("index", log);
  // This replaces the logging callback of the first record, so an empty log afterwards proves that
  // the second was not called.
  failing.onFileRemoved = [](const std::string&, const std::string&) { throw std::runtime_error("index failed"); };
  auto both = combinedCallbacks(failing, loggingRecord("scope", log));
  EXPECT_THROW(both.onFileRemoved("work", "a.vhd"), std::runtime_error);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace corvane::services

/*
 * Checks the way from library file lists to parse jobs: pairing files with libraries, ordering the
 * jobs by size, reading the bytes and reporting files that cannot be read. A last test covers the
 * grouping of values by key.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "services/io/read_bytes.h"
#include "services/project/group_by_key.h"
#include "services/project/source_loading.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

std::vector<ParseJob> prepareParseJobs(const SourceKeys& keys, const std::vector<LibraryPaths>& libraryFiles) {
  return plannedParseJobs(keys, libraryFiles, 3);
}

// Shows each job as "library:key", so that one comparison covers both the order and the library.
std::vector<std::string> jobOrder(const std::vector<ParseJob>& jobs) {
  std::vector<std::string> files;
  for (const ParseJob& job : jobs) files.push_back(job.library + ":" + job.file);
  return files;
}

TEST(SourceLoading, JobsLargestFirstEqualSizesInListOrder) {
  testing::TempDir dir;
  dir.write("a.vhd", std::string(30, 'a'));
  dir.write("b.vhd", std::string(10, 'b'));
  dir.write("c.vhd", std::string(30, 'c'));
  dir.write("d.vhd", std::string(20, 'd'));
  SourceKeys keys(dir.path());
  auto jobs = prepareParseJobs(keys, {{"x", {dir / "a.vhd", dir / "b.vhd"}},
                                 {"empty", {}},
                                 {"y", {dir / "./c.vhd", dir / "d.vhd", dir / "a.vhd"}}});
  // Sizes are a 30, b 10, c 30 and d 20. The three jobs of 30 bytes keep their list order, and
  // a.vhd appears once for each library that lists it.
  std::vector<std::string> expected = {"x:a.vhd", "y:c.vhd", "y:a.vhd", "y:d.vhd", "x:b.vhd"};
  EXPECT_EQ(jobOrder(jobs), expected);
  EXPECT_EQ(jobs[0].size, 30);
  // b.vhd is second in its list, and the job keeps that position, counted from zero, after
  // sorting.
  EXPECT_EQ(jobs[4].position, 1u);
  EXPECT_TRUE(prepareParseJobs(keys, {{"empty", {}}}).empty());
}

TEST(SourceLoading, PairsKeepListOrderAndDuplicates) {
  std::vector<SourcePair> expected = {{"a", "1"}, {"a", "2"}, {"b", "1"}};
  EXPECT_EQ(pairLibraryFiles({{"a", {"1", "2"}}, {"c", {}}, {"b", {"1"}}}), expected);
}

TEST(SourceLoading, BytesArriveUnchanged) {
  testing::TempDir dir;
  // The literal is split before "A" because a \x escape takes in every hex digit that follows it.
  std::string bytes = "\xEF\xBB\xBF-- \xFF\r\nentity\xE2\x82" "A";
  EXPECT_EQ(readFileBytes(dir.write("a.vhd", bytes)), bytes);
  EXPECT_EQ(readFileBytes(dir.write("empty.vhd", "")), "");
}

TEST(SourceLoading, ReadFailuresNameTheFileAndTheOperation) {
  testing::TempDir dir;
  SourceKeys keys(dir.path());
  dir.write("ok.vhd", "x");
  dir.mkdir("folder.vhd");
  // Each file that cannot be read is named on standard error and left out; the others load.
  std::ostringstream err;
  // std::cerr outlives err, so its own buffer must be put back before err is destroyed.
  std::streambuf* previous = std::cerr.rdbuf(err.rdbuf());
  auto jobs = prepareParseJobs(keys, {{"work", {dir / "gone.vhd", dir / "ok.vhd", dir / "folder.vhd"}}});
  std::cerr.rdbuf(previous);
  EXPECT_EQ(jobOrder(jobs), std::vector<std::string>{"work:ok.vhd"});
  EXPECT_EQ(err.str(),
            "gone.vhd: openBinaryFile: does not exist (No such file or directory)\n"
            "folder.vhd: skipped, not a regular file (a directory)\n");
}

TEST(GroupByKey, NewestFirstPerKeyNothingMerged) {
  // Later values go in front: 1, 3, 3 under "a" become 3, 3, 1.
  auto grouped = mapFoldHelper<std::string, int>({{"a", 1}, {"b", 2}, {"a", 3}, {"a", 3}});
  std::map<std::string, std::vector<int>> expected = {{"a", {3, 3, 1}}, {"b", {2}}};
  EXPECT_EQ(grouped, expected);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_TRUE((mapFoldHelper<std::string, int>({})).empty());

  // The second argument is the map to start from: 5 goes in front of the 1 already under "a", and
  // "b" stays as it was.
  auto onStart = mapFoldHelper<std::string, int>({{"a", 5}, {"c", 6}}, {{"a", {1}}, {"b", {2}}});
  std::map<std::string, std::vector<int>> expectedOnStart = {{"a", {5, 1}}, {"b", {2}}, {"c", {6}}};
  EXPECT_EQ(onStart, expectedOnStart);

  // Code-point order: upper case before lower case.
  auto libraries = mapFoldHelper<std::string, int>({{"b", 1}, {"a", 2}, {"B", 3}});
  std::vector<std::string> order;
  for (const auto& entry : libraries) order.push_back(entry.first);
  EXPECT_EQ(order, (std::vector<std::string>{"B", "a", "b"}));
}

}  // namespace
}  // namespace corvane::services

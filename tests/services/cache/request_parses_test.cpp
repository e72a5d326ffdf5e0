#include "services/cache/request_parses.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "parser/design_file.h"
#include "services/io/io_error.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

using namespace std::chrono_literals;

const std::string kGood = "entity a is end;\n";
const std::string kGood2 = "entity b is end;\n";
const std::string kBroken = "/* a comment that never ends\n";

// The design-file parser, held back on texts that start with "slow" until released.
class GatedParser {
 public:
  TextParser parser() {
    return [this](const std::string& key, const std::string& text) {
      ++calls;
      if (text.rfind("slow", 0) == 0) {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return open_; });
      }
      return parser::runDesignFileParser(key, text.rfind("slow", 0) == 0 ? text.substr(4) : text);
    };
  }
  void release() {
    std::lock_guard lock(mutex_);
    open_ = true;
    released_.notify_all();
  }
  std::atomic<int> calls{0};

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool open_ = false;
};

std::string unitName(const ParseResultPtr& parse) {
  if (!parse->succeeded() || parse->designFile.empty()) return "<failed>";
  const auto& unit = parse->designFile[0].value.designUnit.value;
  return std::string(std::get<syntax::EntityTop>(unit).entity.entityName.value);
}

// Repeats a request until its answer comes from the text's own parse.
ParseResultPtr settle(RequestParses& parses, const std::string& file, const std::string& text, const std::string& unit) {
  ParseResultPtr result;
  for (int i = 0; i < 200; ++i) {
    result = parses.parsedFileForRequest(file, text);
    if (unitName(result) == unit) break;
    std::this_thread::sleep_for(5ms);
  }
  return result;
}

TEST(RequestParses, FirstRequestParsesAndSameTextIsServedFromTheCache) {
  testing::TempDir dir;
  GatedParser gate;
  RequestParses parses(SourceKeys(dir.path()), gate.parser());
  auto first = parses.parsedFileForRequest(dir / "a.vhd", kGood);
  EXPECT_EQ(unitName(first), "a");
  EXPECT_EQ(parses.parsedFileForRequest(dir / "a.vhd", kGood), first);
  EXPECT_EQ(gate.calls, 1);
  // Another spelling of the same file is the same file.
  EXPECT_EQ(parses.parsedFileForRequest(dir.path() + "/./a.vhd", kGood), first);
}

// Forgetting a file drops its parses alone; shrinking the caches to nothing drops them all.
TEST(RequestParses, ForgetFileAndShrinkToDropParsesThatAreParsedAgainWhenAsked) {
  testing::TempDir dir;
  GatedParser gate;
  RequestParses parses(SourceKeys(dir.path()), gate.parser());
  parses.parsedFileForRequest(dir / "a.vhd", kGood);
  parses.parsedFileForRequest(dir / "b.vhd", kGood2);
  parses.forgetFile(dir.path() + "/./a.vhd");
  EXPECT_EQ(parses.parseCache().size(), 1u);
  EXPECT_EQ(unitName(parses.parsedFileForRequest(dir / "b.vhd", kGood2)), "b");
  EXPECT_EQ(gate.calls, 2);
  EXPECT_EQ(unitName(parses.parsedFileForRequest(dir / "a.vhd", kGood)), "a");
  EXPECT_EQ(gate.calls, 3);
  parses.shrinkTo(0);
  EXPECT_EQ(parses.parseCache().size(), 0u);
  EXPECT_EQ(parses.parseCache().bytesHeld(), 0u);
  EXPECT_EQ(unitName(parses.parsedFileForRequest(dir / "b.vhd", kGood2)), "b");
  EXPECT_EQ(gate.calls, 4);
}

TEST(RequestParses, FailedLatestParseWaitsForTheNewText) {
  testing::TempDir dir;
  RequestParses parses(SourceKeys(dir.path()));
  EXPECT_FALSE(parses.parsedFileForRequest(dir / "a.vhd", kBroken)->succeeded());
  EXPECT_EQ(unitName(parses.parsedFileForRequest(dir / "a.vhd", kGood)), "a");
}

TEST(RequestParses, SlowNewTextIsAnsweredFromTheLatestGoodParseThenFromItsOwn) {
  testing::TempDir dir;
  GatedParser gate;
  RequestParses parses(SourceKeys(dir.path()), gate.parser(), 30ms);
  auto good = parses.parsedFileForRequest(dir / "a.vhd", kGood);

  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(parses.parsedFileForRequest(dir / "a.vhd", "slow" + kGood2), good);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);
  // A second request on the same text shares the one pending parse.
  EXPECT_EQ(parses.parsedFileForRequest(dir / "a.vhd", "slow" + kGood2), good);
  EXPECT_EQ(gate.calls, 2);

  gate.release();
  EXPECT_EQ(unitName(settle(parses, dir / "a.vhd", "slow" + kGood2, "b")), "b");
  EXPECT_EQ(gate.calls, 2);
}

TEST(RequestParses, BrokenNewTextIsAnsweredFromTheLatestGoodParseOnce) {
  testing::TempDir dir;
  RequestParses parses(SourceKeys(dir.path()), {}, 2000ms);
  auto good = parses.parsedFileForRequest(dir / "a.vhd", kGood);
  EXPECT_EQ(parses.parsedFileForRequest(dir / "a.vhd", kBroken), good);
  // The failed parse is now the latest one: the same text gets it.
  EXPECT_FALSE(parses.parsedFileForRequest(dir / "a.vhd", kBroken)->succeeded());
}

// A pending parse that a request makes itself, both background workers being busy, stays its
// file's pending parse once made: it then answers for its own text, not for one that another
// request of the file compares with it (an emptied document's).
TEST(RequestParses, APendingParseMadeByARequestAnswersForItsOwnTextAlone) {
  testing::TempDir dir;
  GatedParser gate;
  RequestParses parses(SourceKeys(dir.path()), gate.parser(), 0ms);
  for (const char* busy : {"x.vhd", "y.vhd"}) {
    parses.parsedFileForRequest(dir / busy, kGood);
    parses.parsedFileForRequest(dir / busy, "slow" + kGood2);  // holds a worker until released
  }
  parses.parsedFileForRequest(dir / "a.vhd", kGood);
  ParseResultPtr broken = parses.parsedTextForRequest(dir / "a.vhd", kBroken);
  EXPECT_EQ(*broken->text, kBroken);
  ParseResultPtr emptied = parses.parsedTextForRequest(dir / "a.vhd", "");
  EXPECT_EQ(*emptied->text, "");
  gate.release();
}

TEST(RequestParses, NewerTextTakesThePlaceOfAPendingParse) {
  testing::TempDir dir;
  GatedParser gate;
  RequestParses parses(SourceKeys(dir.path()), gate.parser(), 20ms);
  auto good = parses.parsedFileForRequest(dir / "a.vhd", kGood);
  // The first slow text holds one background worker; the second one is parsed
  // by the other and becomes the latest parse.
  EXPECT_EQ(parses.parsedFileForRequest(dir / "a.vhd", "slow" + kGood), good);
  auto second = settle(parses, dir / "a.vhd", kGood2, "b");
  EXPECT_EQ(unitName(second), "b");
  gate.release();
  std::this_thread::sleep_for(50ms);
  // The superseded parse, finished late, did not replace the latest one.
  EXPECT_EQ(parses.parsedFileForRequest(dir / "a.vhd", kBroken), second);
}

TEST(RequestParses, ManyVersionsOfALargeFileStayWithinTheByteBudget) {
  testing::TempDir dir;
  std::string body;
  for (int i = 0; i < 1000; ++i) body += "entity filler" + std::to_string(i) + " is end;\n";
  constexpr std::size_t kBudget = std::size_t{1} << 20;  // a few versions' texts and trees
  RequestParses parses(SourceKeys(dir.path()), {}, 200ms, kBudget);
  for (int n = 0; n < 30; ++n) {
    std::string unit = "v" + std::to_string(n);
    EXPECT_EQ(unitName(settle(parses, dir / "a.vhd", "entity " + unit + " is end;\n" + body, unit)), unit);
    EXPECT_LE(parses.parseCache().bytesHeld(), kBudget);
  }
  EXPECT_GE(parses.parseCache().size(), 1u);
  EXPECT_LT(parses.parseCache().size(), 10u);
}

TEST(RequestParses, AParseOverTheBudgetIsFoundAgainByItsTextNotMadeAgain) {
  testing::TempDir dir;
  GatedParser gate;
  RequestParses parses(SourceKeys(dir.path()), gate.parser(), 200ms, /*byteBudget=*/1);
  ParseResultPtr first = parses.parsedFileForRequest(dir / "a.vhd", kGood);
  ASSERT_EQ(parses.parseCache().size(), 0u);  // too large to keep
  bool settled = false;
  EXPECT_EQ(parses.parsedFileForRequest(dir / "a.vhd", *first->text, &settled), first);  // the parse's own text
  EXPECT_TRUE(settled);
  EXPECT_EQ(parses.parsedFileForRequest(dir / "a.vhd", std::string(kGood)), first);  // a copy of it
  // Made elsewhere (by a lint), a parse is found by its own text as well.
  ParseResultPtr other = parser::runDesignFileParser(dir / "a.vhd", kGood2);
  parses.noteParse(dir / "a.vhd", other);
  EXPECT_EQ(parses.parsedFileForRequest(dir / "a.vhd", *other->text), other);
  EXPECT_EQ(gate.calls, 1);
}

// An open document's text is held once: the parse shares the editor's string, and the request
// for that text then finds the parse.
TEST(RequestParses, TheLatestParseSharesTheTextItIsGiven) {
  testing::TempDir dir;
  RequestParses parses(SourceKeys(dir.path()), {}, 200ms);
  auto text = std::make_shared<const std::string>(kGood);
  ParseResultPtr latest = parses.parseAsLatest(dir / "a.vhd", text);
  EXPECT_EQ(latest->text, text);
  EXPECT_EQ(unitName(latest), "a");
  EXPECT_EQ(parses.parsedFileForRequest(dir / "a.vhd", *text), latest);
  // Bytes that are no UTF-8 are replaced in a copy; the given text stays as it was.
  auto invalid = std::make_shared<const std::string>("entity \xff is end;\n");
  EXPECT_NE(parses.parseAsLatest(dir / "b.vhd", invalid)->text, invalid);
  EXPECT_EQ(*invalid, "entity \xff is end;\n");
}

// A file forgotten while its latest parse is made (its document closed during its first parse)
// keeps nothing of that parse once it is done: the caller's is the only hold on it.
TEST(RequestParses, AParseOfAFileForgottenMeanwhileStaysInNoCache) {
  testing::TempDir dir;
  GatedParser gate;
  RequestParses parses(SourceKeys(dir.path()), gate.parser(), 200ms);
  auto text = std::make_shared<const std::string>("slow" + kGood);
  std::thread closing([&] {
    while (gate.calls.load() == 0) std::this_thread::sleep_for(1ms);
    parses.forgetFile(dir / "a.vhd");
    gate.release();
  });
  ParseResultPtr made = parses.parseAsLatest(dir / "a.vhd", text);
  closing.join();
  ASSERT_TRUE(made->succeeded());
  std::weak_ptr<const parser::ParseResult> kept = made;
  made.reset();
  EXPECT_TRUE(kept.expired()) << "a cache kept the parse of the forgotten file";
  EXPECT_FALSE(parses.parseCache().findByKey(parses.keys().keyOf(dir / "a.vhd"), *text).has_value());
}

TEST(RequestParses, ParseAndCacheMakesTheFilesParseTheLatestOne) {
  testing::TempDir dir;
  RequestParses parses(SourceKeys(dir.path()), {}, 2000ms);
  std::string file = dir.write("a.vhd", "entity \xff" "a is end;\n");
  parses.parseAndCache(file);
  // The file's parse is the latest one, so a broken text is answered from it.
  auto parse = parses.parsedFileForRequest(file, kBroken);
  ASSERT_TRUE(parse->succeeded());
  EXPECT_NE(parse->text->find("\xEF\xBF\xBD"), std::string::npos);
}

TEST(RequestParses, ParseAndCacheRefusesWhatIsNoRegularFileAndKeepsTheCaches) {
  testing::TempDir dir;
  RequestParses parses(SourceKeys(dir.path()));
  auto good = parses.parsedFileForRequest(dir / "a.vhd", kGood);
  EXPECT_THROW(parses.parseAndCache(dir / "a.vhd"), IoError);
  std::string fifo = dir / "pipe.vhd";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_THROW(parses.parseAndCache(fifo), IoError);
  EXPECT_THROW(parses.parseAndCache(dir.path()), IoError);
  EXPECT_EQ(parses.parsedFileForRequest(dir / "a.vhd", kGood), good);
}

}  // namespace
}  // namespace corvane::services

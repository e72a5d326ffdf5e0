// The whole-file parser over real VHDL: every file of the corpus parses to its end, keeps its
// design units, and the few errors it meets are recovered ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "parser/design_file.h"
#include "parser/kernel/render.h"

namespace corvane::parser {
namespace {

TEST(CorpusParse, EveryFileParsesWithItsUnits) {
  if (!std::filesystem::exists(CORVANE_CORPUS_DIR)) GTEST_SKIP() << "no corpus";
  size_t files = 0, clean = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(CORVANE_CORPUS_DIR)) {
    std::string ext = entry.path().extension().string();
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (!entry.is_regular_file() || (ext != ".vhd" && ext != ".vhdl")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const auto result = runDesignFileParser(entry.path().string(), buffer.str());
    ++files;
    EXPECT_FALSE(result->mainError) << entry.path() << ": " << parseErrorLine(*result->mainError);
    EXPECT_FALSE(result->designFile.empty()) << entry.path();
    if (result->recovered.empty()) ++clean;
  }
  EXPECT_GT(files, 0u);
  // The corpus uses a few constructs beyond this grammar (VHDL-2008 context declarations and
  // conditional assignments in processes); nearly every file parses without any error.
  EXPECT_GE(clean * 10, files * 9) << clean << " of " << files << " files without errors";
}

}  // namespace
}  // namespace corvane::parser

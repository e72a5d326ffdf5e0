// The whole-file parser over real VHDL: every file of the two corpus folders that GHDL accepts
// lints clean. The files GHDL rejects are listed with its reason in corpus_rejected_by_ghdl.txt
// (written by bench/corpus-ghdl-rejections, so the test needs no GHDL); the accepted files that
// still have an error are listed with corvane's first error in corpus_still_failing.txt. Any
// other file with an error fails the test, so the second list can only shrink. Set
// CORVANE_CORPUS_FAILING_OUT to a path to have the test write the list as it finds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "parser/design_file.h"
#include "parser/kernel/render.h"
#include "test_inputs.h"

namespace corvane::parser {
namespace {

namespace fs = std::filesystem;

// "path<TAB>text" lines of a list beside this test; '#' begins a comment line.
std::map<std::string, std::string> readList(const std::string& name) {
  std::ifstream in(std::string(CORVANE_SOURCE_DIR) + "/tests/parser/units/" + name);
  EXPECT_TRUE(in) << name;
  std::map<std::string, std::string> out;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    out[line.substr(0, tab)] = tab == std::string::npos ? "" : line.substr(tab + 1);
  }
  return out;
}

bool isVhdl(const fs::path& path) {
  std::string ext = path.extension().string();
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return ext == ".vhd" || ext == ".vhdl";
}

// The error that comes first in the text, as "line:col message"; empty for a clean file.
std::string firstError(const ParseResult& result) {
  std::vector<ParseError> errors(result.recovered.begin(), result.recovered.end());
  if (result.mainError) errors.push_back(*result.mainError);
  if (errors.empty()) return "";
  const ParseError& first = *std::min_element(errors.begin(), errors.end(), [](const auto& a, const auto& b) {
    return a.line != b.line ? a.line < b.line : a.col < b.col;
  });
  return std::to_string(first.line) + ":" + std::to_string(first.col) + " " + parseErrorLine(first);
}

struct Share {
  size_t files = 0, accepted = 0, clean = 0, acceptedClean = 0;
};

std::string percent(size_t part, size_t whole) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f %%", whole ? 100.0 * static_cast<double>(part) / whole : 0.0);
  return text;
}

TEST(CorpusParse, EveryFileGhdlAcceptsLintsClean) {
  const fs::path shared = fs::path(CORVANE_CORPUS_DIR).parent_path();
  const char* const roots[] = {"corpus", "corpus-2008"};
  const auto rejected = readList("corpus_rejected_by_ghdl.txt");
  const auto stillFailing = readList("corpus_still_failing.txt");
  std::map<std::string, Share> shares;  // by code base: "corpus-2008/osvvm"
  std::vector<std::pair<std::string, std::string>> failing;
  size_t files = 0;
  for (const char* root : roots) {
    ASSERT_TRUE(corvane::testing::inputPresent(shared / root, "the shared corpus of real VHDL beside the repository"));
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(shared / root))
      if (entry.is_regular_file() && isVhdl(entry.path())) paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
      const std::string name = fs::relative(path, shared).generic_string();
      const std::string codeBase = name.substr(0, name.find('/', std::string(root).size() + 1));
      const auto result = runDesignFileParser(path.string(), testing::fileBytes(path));
      const std::string error = firstError(*result);
      const bool accepted = !rejected.contains(name);
      Share& share = shares[codeBase];
      ++files;
      ++share.files;
      share.clean += error.empty();
      if (!accepted) continue;
      ++share.accepted;
      share.acceptedClean += error.empty();
      if (!error.empty()) failing.emplace_back(name, error);
      if (!error.empty() && !stillFailing.contains(name))
        ADD_FAILURE() << name << ": GHDL accepts it, corvane reads " << error;
      if (error.empty() && stillFailing.contains(name))
        ADD_FAILURE() << name << ": now clean, to be taken off corpus_still_failing.txt";
    }
  }
  for (const auto& [codeBase, share] : shares)
    std::printf("clean: %-24s %s of %zu files, %s of the %zu GHDL accepts\n", codeBase.c_str(),
                percent(share.clean, share.files).c_str(), share.files,
                percent(share.acceptedClean, share.accepted).c_str(), share.accepted);
  if (const char* out = std::getenv("CORVANE_CORPUS_FAILING_OUT")) {
    std::ofstream list(out);
    for (const auto& [name, error] : failing) list << name << '\t' << error << '\n';
  }
}

}  // namespace
}  // namespace corvane::parser

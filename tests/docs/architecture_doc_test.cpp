// docs/architecture.md names the files, folders, functions and types of the house; each must be
// there, so that a newcomer who follows it finds what it names.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_corvane.h"

namespace {

namespace fs = std::filesystem;

using corvane::testing::readFileText;

// The spans between single backticks, outside fenced blocks.
std::vector<std::string> quotedNames(const std::string& markdown) {
  std::vector<std::string> names;
  std::istringstream lines(markdown);
  bool fenced = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("```")) fenced = !fenced;
    if (fenced) continue;
    for (std::size_t open = line.find('`'); open != std::string::npos; open = line.find('`', open)) {
      const std::size_t close = line.find('`', open + 1);
      if (close == std::string::npos) break;
      names.push_back(line.substr(open + 1, close - open - 1));
      open = close + 1;
    }
  }
  return names;
}

bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

struct Repository {
  std::vector<std::string> paths;  // every file and folder, relative to the root, with "/" first
  std::set<std::string> words;     // every identifier the sources and scripts hold

  explicit Repository(const fs::path& root) {
    for (const char* top : {"src", "tests", "bench", "fuzz", "scripts", "cmake", "tools", "examples", "docs", ".ci"}) {
      if (!fs::exists(root / top)) continue;
      paths.push_back("/" + std::string(top));
      for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
        paths.push_back("/" + fs::relative(entry.path(), root).generic_string());
        if (entry.is_regular_file() && std::string(top) != "examples" && std::string(top) != "docs") addWords(entry.path());
      }
    }
    for (const char* file : {"CMakeLists.txt", "README.md"}) paths.push_back("/" + std::string(file));
    addWords(root / "CMakeLists.txt");
  }

  void addWords(const fs::path& file) {
    const std::string text = readFileText(file.string());
    for (std::size_t i = 0; i < text.size();) {
      if (!isNameCharacter(text[i])) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < text.size() && isNameCharacter(text[end])) ++end;
      words.insert(text.substr(i, end - i));
      i = end;
    }
  }

  // A path written from any folder the document speaks of: it ends some path of the repository,
  // with or without the extension of a source.
  bool holdsPath(std::string name) const {
    while (name.ends_with("/")) name.pop_back();
    for (const std::string& path : paths)
      for (const char* extension : {"", ".h", ".cpp", ".inc"})
        if (path.ends_with("/" + name + extension)) return true;
    return false;
  }
};

// A name a document may write without meaning a file or a function of the repository: a command's
// or a keyword's word, an option, text the program shows, a pattern, a place outside the
// repository, what the build makes (`build/`, `build_info.cpp`), a placeholder (`src/DIR/NAME.cpp`).
bool isFileOrCodeName(const std::string& name) {
  if (name.empty() || name.starts_with("-") || name.starts_with("..") || name.starts_with("build")) return false;
  std::size_t capitals = 0;
  for (char c : name) {
    if (!isNameCharacter(c) && c != '/' && c != '.' && c != ':' && c != '-') return false;
    capitals = std::isupper(static_cast<unsigned char>(c)) ? capitals + 1 : 0;
    if (capitals == 3 && name.find_first_of("/.") != std::string::npos) return false;
  }
  return true;
}

TEST(ArchitectureDoc, EveryFileFolderFunctionAndTypeItNamesExists) {
  const fs::path root = CORVANE_SOURCE_DIR;
  const Repository repository(root);
  std::vector<std::string> missing;
  for (std::string name : quotedNames(readFileText((root / "docs/architecture.md").string()))) {
    if (!isFileOrCodeName(name)) continue;
    // A place in a file (`rtl/uart_tx.vhd:28:24`) names the file.
    if (std::size_t colon = name.find(':'); colon != std::string::npos && std::isdigit(name[colon + 1]))
      name.resize(colon);
    const bool path = name.find('/') != std::string::npos || name.find('.') != std::string::npos;
    bool found = false;
    if (path) {
      found = repository.holdsPath(name);
    } else if (name.find("::") != std::string::npos) {
      found = repository.words.count(name.substr(0, name.find("::"))) &&
              repository.words.count(name.substr(name.rfind("::") + 2));
    } else if (name.find('_') != std::string::npos) {
      // A file's or a folder's name alone (`served_project`), or an identifier written so.
      found = repository.holdsPath(name) || repository.words.count(name);
    } else if (std::any_of(name.begin(), name.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); })) {
      found = repository.words.count(name) > 0;  // a function, a type, a constant
    } else {
      continue;  // a plain word: a command, a library, a keyword
    }
    if (!found) missing.push_back(name);
  }
  EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace

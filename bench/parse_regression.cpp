// Behaviour check for parser work that must change nothing observable: parses every VHDL file of
// a corpus and a few hundred mutated copies of them (tokens dropped, garbage inserted, from a fixed
// seed), and prints one line per input: its name and a digest of its lint lines and of a full dump
// of its syntax tree (every field of every node, spans included). bench/parse-regression records
// these lines once and compares later runs with them.
//
// Usage: parse_regression CORPUS_DIR [--dump NAME | --write DIR]
//   --dump prints the whole text of one input; --write writes the mutated copies below DIR, copy K
//   as DIR/K/ and the file's path, with ".vhd" for its extension, for whole-command comparisons.
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/findings/lint_lines.h"
#include "parser/design_file.h"
#include "services/io/read_bytes.h"
#include "syntax/tree_dump.h"

namespace {

using namespace corvane;

// ---- Inputs -----------------------------------------------------------------------------------

struct Input {
  std::string name;
  std::string text;
};

uint64_t nextRandom(uint64_t& state) {  // splitmix64
  uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

bool wordByte(unsigned char c) { return (c >= '0' && c <= '9') || ((c | 32) >= 'a' && (c | 32) <= 'z') || c == '_' || c >= 0x80; }

// Removes the token (a word, or one other byte) at a random place.
void dropToken(std::string& text, uint64_t& seed) {
  if (text.empty()) return;
  std::size_t at = nextRandom(seed) % text.size();
  std::size_t begin = at, end = at + 1;
  if (wordByte(static_cast<unsigned char>(text[at]))) {
    while (begin > 0 && wordByte(static_cast<unsigned char>(text[begin - 1]))) --begin;
    while (end < text.size() && wordByte(static_cast<unsigned char>(text[end]))) ++end;
  }
  text.erase(begin, end - begin);
}

void insertGarbage(std::string& text, uint64_t& seed) {
  static const char* const pieces[] = {";", "(", ")", ":=", "<=", "=>", "\"", "'", "#", "--", "/*", "*/",
                                       " end ", " begin ", " is ", " process ", " entity ", " if ", " then ",
                                       "\xff", "\xc3", "\xce\xb1", "\t", "\n", "x", "16#F", "\"0101",
                                       "(((", " port map ", ".", ",", "|", " when ", " others "};
  std::size_t at = text.empty() ? 0 : nextRandom(seed) % (text.size() + 1);
  std::string garbage;
  for (uint64_t n = 1 + nextRandom(seed) % 3; n > 0; --n)
    garbage += pieces[nextRandom(seed) % (sizeof pieces / sizeof pieces[0])];
  text.insert(at, garbage);
}

std::vector<Input> readCorpus(const std::filesystem::path& dir) {
  std::vector<Input> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](char c) { return static_cast<char>(c | 32); });
    if (!entry.is_regular_file() || (ext != ".vhd" && ext != ".vhdl")) continue;
    files.push_back({std::filesystem::relative(entry.path(), dir).string(),
                     corvane::services::readFileBytes(entry.path().string())});
  }
  std::sort(files.begin(), files.end(), [](const Input& a, const Input& b) { return a.name < b.name; });
  return files;
}

std::vector<Input> mutatedCopies(const std::vector<Input>& files, int count) {
  std::vector<Input> copies;
  uint64_t seed = 20261217;
  for (int k = 0; k < count && !files.empty(); ++k) {
    const Input& source = files[nextRandom(seed) % files.size()];
    Input copy{source.name + "#" + std::to_string(k), source.text};
    int edits = 1 + static_cast<int>(nextRandom(seed) % 4);
    for (int e = 0; e < edits; ++e) {
      if (nextRandom(seed) % 2)
        dropToken(copy.text, seed);
      else
        insertGarbage(copy.text, seed);
    }
    copies.push_back(std::move(copy));
  }
  return copies;
}

std::string describe(const Input& input) {
  auto result = parser::runDesignFileParser(input.name, input.text);
  std::string text;
  for (const std::string& line : app::lintLines(*result, false)) text += line + '\n';
  return text + syntax::dumpTree(result->designFile) + '\n';
}

uint64_t digest(std::string_view text) {  // FNV-1a, 64 bits
  uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

void writeCopies(const std::vector<Input>& copies, const std::filesystem::path& dir) {
  for (std::size_t k = 0; k < copies.size(); ++k) {
    std::filesystem::path file = dir / std::to_string(k) / copies[k].name.substr(0, copies[k].name.rfind('#'));
    file.replace_extension(".vhd");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << copies[k].text;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: parse_regression CORPUS_DIR [--dump NAME | --write DIR]\n";
    return 2;
  }
  std::vector<Input> inputs = readCorpus(argv[1]);
  std::vector<Input> copies = mutatedCopies(inputs, 400);
  if (argc >= 4 && std::string_view(argv[2]) == "--write") {
    writeCopies(copies, argv[3]);
    return 0;
  }
  inputs.insert(inputs.end(), std::make_move_iterator(copies.begin()), std::make_move_iterator(copies.end()));
  std::string only = argc >= 4 && std::string_view(argv[2]) == "--dump" ? argv[3] : "";
  for (const Input& input : inputs) {
    if (!only.empty()) {
      if (input.name == only) std::cout << describe(input);
      continue;
    }
    std::string text = describe(input);
    std::printf("%016" PRIx64 " %zu %s\n", digest(text), text.size(), input.name.c_str());
  }
  return 0;
}

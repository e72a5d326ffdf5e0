// Behaviour check for parser work that must change nothing observable: parses every VHDL file of
// a corpus and a few hundred mutated copies of them (tokens dropped, garbage inserted, from a fixed
// seed), and prints one line per input: its name and a digest of its lint lines and of a full dump
// of its syntax tree (every field of every node, spans included). bench/parse-regression records
// these lines once and compares later runs with them.
//
// Usage: parse_regression CORPUS_DIR [--dump NAME]   (--dump prints the whole text of one input)
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "app/lint_lines.h"
#include "parser/design_file.h"
#include "services/io/read_bytes.h"
#include "syntax/tree.h"

namespace {

using namespace corvane;

// ---- A dump of any tree value, by the shape of its type ----------------------------------------

// Converts to anything: counts an aggregate's fields by how many of these it can be built from.
struct AnyField {
  template <class T>
  operator T() const;
};

template <class T, std::size_t... I>
constexpr bool bracedFrom(std::index_sequence<I...>) {
  return requires { T{(void(I), AnyField{})...}; };
}

template <class T, std::size_t N = 12>
constexpr std::size_t fieldCount() {
  if constexpr (N == 0) {
    return 0;
  } else if constexpr (bracedFrom<T>(std::make_index_sequence<N>{})) {
    return N;
  } else {
    return fieldCount<T, N - 1>();
  }
}

template <class... A>
const std::variant<A...>* asVariant(const std::variant<A...>* v) {
  return v;
}

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<syntax::List<T>> : std::true_type {};
template <class T>
struct IsOpt : std::false_type {};
template <class T>
struct IsOpt<syntax::Opt<T>> : std::true_type {};

class Dumper {
 public:
  std::string out;

  template <class T>
  void value(const T& v) {
    if constexpr (std::is_same_v<T, std::string_view>) {
      out += '"';
      out += v;
      out += '"';
    } else if constexpr (std::is_same_v<T, bool>) {
      out += v ? "T" : "F";
    } else if constexpr (std::is_same_v<T, double>) {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%a", v);
      out += buffer;
    } else if constexpr (std::is_enum_v<T>) {
      out += std::to_string(static_cast<int64_t>(v));
    } else if constexpr (std::is_integral_v<T>) {
      out += std::to_string(static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(v));
    } else if constexpr (std::is_pointer_v<T>) {
      if (v == nullptr) {
        out += "null";
      } else {
        out += '*';
        value(*v);
      }
    } else if constexpr (IsList<T>::value) {
      out += '[';
      for (const auto& item : v) {
        value(item);
        out += ' ';
      }
      out += ']';
    } else if constexpr (IsOpt<T>::value) {
      if (v) {
        out += '?';
        value(*v);
      } else {
        out += '-';
      }
    } else if constexpr (std::is_same_v<T, syntax::IntegerValue>) {
      // The values some nodes keep out of line are shown as they were when they were inline, so
      // that recordings made before the move still compare.
      out += '{';
      each(v.small, v.digits(), v.exponent());
      out += '}';
    } else if constexpr (std::is_same_v<T, syntax::BaseLit>) {
      out += '{';
      each(v.digits->base, v.digits->basedDigits);
      out += '}';
    } else if constexpr (std::is_same_v<T, syntax::AllocatorQualifiedExpression>) {
      out += '{';
      each(*v.qualified);
      out += '}';
    } else if constexpr (requires { asVariant(&v); }) {
      const auto& alternatives = *asVariant(&v);
      out += '<' + std::to_string(alternatives.index()) + ' ';
      std::visit([this](const auto& alternative) { value(alternative); }, alternatives);
      out += '>';
    } else {
      static_assert(std::is_aggregate_v<T>, "tree values are aggregates");
      out += '{';
      fields(v);
      out += '}';
    }
  }

 private:
  template <class... F>
  void each(const F&... f) {
    ((value(f), out += ' '), ...);
  }

  template <class T>
  void fields(const T& v) {
    constexpr std::size_t n = fieldCount<T>();
    static_assert(n <= 12, "more fields than the dump reads");
    if constexpr (n == 0) {
    } else if constexpr (n == 1) {
      const auto& [a] = v;
      each(a);
    } else if constexpr (n == 2) {
      const auto& [a, b] = v;
      each(a, b);
    } else if constexpr (n == 3) {
      const auto& [a, b, c] = v;
      each(a, b, c);
    } else if constexpr (n == 4) {
      const auto& [a, b, c, d] = v;
      each(a, b, c, d);
    } else if constexpr (n == 5) {
      const auto& [a, b, c, d, e] = v;
      each(a, b, c, d, e);
    } else if constexpr (n == 6) {
      const auto& [a, b, c, d, e, f] = v;
      each(a, b, c, d, e, f);
    } else if constexpr (n == 7) {
      const auto& [a, b, c, d, e, f, g] = v;
      each(a, b, c, d, e, f, g);
    } else if constexpr (n == 8) {
      const auto& [a, b, c, d, e, f, g, h] = v;
      each(a, b, c, d, e, f, g, h);
    } else if constexpr (n == 9) {
      const auto& [a, b, c, d, e, f, g, h, i] = v;
      each(a, b, c, d, e, f, g, h, i);
    } else if constexpr (n == 10) {
      const auto& [a, b, c, d, e, f, g, h, i, j] = v;
      each(a, b, c, d, e, f, g, h, i, j);
    } else if constexpr (n == 11) {
      const auto& [a, b, c, d, e, f, g, h, i, j, k] = v;
      each(a, b, c, d, e, f, g, h, i, j, k);
    } else {
      const auto& [a, b, c, d, e, f, g, h, i, j, k, l] = v;
      each(a, b, c, d, e, f, g, h, i, j, k, l);
    }
  }
};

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
  Dumper dumper;
  dumper.value(result->designFile);
  return text + dumper.out + '\n';
}

uint64_t digest(std::string_view text) {  // FNV-1a, 64 bits
  uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: parse_regression CORPUS_DIR [--dump NAME]\n";
    return 2;
  }
  std::vector<Input> inputs = readCorpus(argv[1]);
  std::vector<Input> copies = mutatedCopies(inputs, 400);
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

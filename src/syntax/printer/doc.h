#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::syntax::printer {

// An immutable pretty-printer document: text with soft line breaks and groups
// whose breaks the renderer either prints all (broken) or none (flat).
// Held as a flat token sequence, so documents of any size are built, copied
// and destroyed without recursion.
class Doc {
 public:
  Doc() = default;  // the empty document
  bool empty() const { return tokens_.empty(); }

 private:
  friend class DocBuilder;
  friend std::string render(const Doc&, int, float);
  friend std::string renderFlat(const Doc&);
  friend Doc withCharsChanged(const Doc&, void (*)(std::string&));

  enum class Kind : uint8_t { Text, SoftBreak, OpenGroup, CloseGroup };
  struct Token {
    Kind kind;
    uint32_t offset;  // Text: start in chars_; OpenGroup: distance to its CloseGroup
    uint32_t length;  // Text: bytes
    uint32_t width;   // Text: code points
  };

  std::string chars_;
  std::vector<Token> tokens_;
};

// The document with its characters changed in place by `change`, which sees the texts of the
// document joined in reading order and keeps their bytes' and code points' count (a change of
// ASCII letter case).
Doc withCharsChanged(const Doc& doc, void (*change)(std::string& chars));

// Appends to a document in reading order. Two hyphens never end up adjacent:
// a text starting with "-" after a text ending with "-" gets a space first,
// so no output reads as the start of a comment.
class DocBuilder {
 public:
  void text(std::string_view text);
  void character(char32_t c);
  void softBreak();
  void openGroup();
  void closeGroup();
  void append(const Doc& doc);
  Doc finish();

 private:
  Doc doc_;
  std::vector<uint32_t> openGroups_;
};

// The document operations.
Doc text(std::string_view text);  // the empty text gives the empty document
Doc character(char32_t c);
Doc concat(const Doc& a, const Doc& b);
Doc spacedConcat(const Doc& a, const Doc& b);  // the space is printed even when a side is empty
Doc enclose(const Doc& open, const Doc& inner, const Doc& close);
Doc softBreak();
Doc group(const Doc& inner);
// Every element but the last followed by `separator`.
std::vector<Doc> punctuate(const Doc& separator, std::vector<Doc> elements);
// The elements with a soft break between neighbours.
Doc verticalList(const std::vector<Doc>& elements);
// The elements joined.
// One group: flat a,b,c; broken one element with its separator per line.
Doc groupedList(const Doc& separator, const std::vector<Doc>& elements);

template <class... Docs>
Doc concat(const Doc& a, const Doc& b, const Docs&... rest) {
  return concat(concat(a, b), rest...);
}

}  // namespace corvane::syntax::printer

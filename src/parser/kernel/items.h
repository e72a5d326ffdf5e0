#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::parser {

// Every expected item the grammar can name (token texts, keyword texts, labels) is a static text,
// so items are interned once into small ids and expected sets are plain bitsets.
using ItemId = uint16_t;

enum class ItemKind : uint8_t { Token = 0, Label = 1, EndOfInput = 2 };

// The grammar names about 160 items; the bound keeps expected sets at four words, cheap to copy
// and merge on every failed token attempt.
inline constexpr unsigned kMaxItems = 256;

struct ItemInfo {
  ItemKind kind;
  std::string text;      // token characters or label text; empty for end of input
  uint32_t codePoints;   // length of the token in code points
  ItemId restOf;         // for labels: the "the rest of ..." companion label
};

ItemId internToken(std::string_view text);
ItemId internLabel(std::string_view text);
ItemId endOfInputItem();  // always id 0
const ItemInfo& itemInfo(ItemId id);

// Compares items in the order errors use: tokens before labels before end of input,
// texts by code point (UTF-8 byte order is code point order).
int compareItems(ItemId a, ItemId b);

class ExpSet {
 public:
  static constexpr unsigned kWords = (kMaxItems + 63) / 64;
  constexpr ExpSet() : w_{} {}
  // Leaves the words unset, for holders that write the set before they ever read it.
  struct Unset {};
  explicit ExpSet(Unset) {}
  static ExpSet of(ItemId id) {
    ExpSet s;
    s.add(id);
    return s;
  }
  void add(ItemId id) { w_[id >> 6] |= uint64_t{1} << (id & 63); }
  bool has(ItemId id) const { return (w_[id >> 6] >> (id & 63)) & 1; }
  ExpSet& operator|=(const ExpSet& o) {
    for (unsigned i = 0; i < kWords; ++i) w_[i] |= o.w_[i];
    return *this;
  }
  bool empty() const {
    uint64_t any = 0;
    for (unsigned i = 0; i < kWords; ++i) any |= w_[i];
    return any == 0;
  }
  bool operator==(const ExpSet& o) const = default;
  template <class F>
  void forEach(F&& f) const {
    for (unsigned i = 0; i < kWords; ++i) {
      uint64_t bits = w_[i];
      while (bits) {
        unsigned b = __builtin_ctzll(bits);
        f(static_cast<ItemId>(i * 64 + b));
        bits &= bits - 1;
      }
    }
  }

 private:
  std::array<uint64_t, kWords> w_;
};

// Messages of explicit failures; also static texts.
using MessageId = uint8_t;
inline constexpr unsigned kMaxMessages = 64;
MessageId internMessage(std::string_view text);
const std::string& messageText(MessageId id);

}  // namespace corvane::parser

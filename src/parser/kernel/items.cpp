/*
 * Interns item and message texts as small ids, held in two process-wide tables of fixed capacity.
 * Interning scans the table under its mutex, so a repeated text gets its earlier id back. Lookups
 * by id index the array without a lock or a bounds check, so an id must come from an intern call
 * or be the end-of-input id 0. The arrays never grow, so references to entries stay valid.
 */
#include "parser/kernel/items.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "text/utf8.h"

namespace corvane::parser {
namespace {

// Entries are written once under the mutex and published through the atomic count,
// so readers never lock.
struct ItemTable {
  std::mutex mutex;
  std::atomic<unsigned> count{0};
  std::unique_ptr<ItemInfo[]> items{new ItemInfo[kMaxItems]};

  // Id 0 is taken here, before any text is interned, which is why the scan in `add` starts at 1.
  ItemTable() {
    items[0] = ItemInfo{ItemKind::EndOfInput, "", 0, 0};
    count.store(1, std::memory_order_release);
  }

  // The caller holds `mutex`; otherwise two threads could fill the same slot `n`. A token and a
  // label with equal text get separate ids.
  ItemId add(ItemKind kind, std::string_view text) {
    unsigned n = count.load(std::memory_order_acquire);
    for (unsigned i = 1; i < n; ++i)
      if (items[i].kind == kind && items[i].text == text) return static_cast<ItemId>(i);
    if (n >= kMaxItems) {
      std::fprintf(stderr, "corvane: internal error: too many parser items\n");
      std::abort();
    }
    items[n] = ItemInfo{kind, std::string(text), text::codePointCount(text), static_cast<ItemId>(n)};
    count.store(n + 1, std::memory_order_release);
    return static_cast<ItemId>(n);
  }
};

ItemTable& table() {
  static ItemTable t;
  return t;
}

struct MessageTable {
  std::mutex mutex;
  std::atomic<unsigned> count{0};
  std::unique_ptr<std::string[]> texts{new std::string[kMaxMessages]};
};

MessageTable& messages() {
  static MessageTable t;
  return t;
}

}  // namespace

ItemId internToken(std::string_view text) {
  ItemTable& t = table();
  std::lock_guard lock(t.mutex);
  return t.add(ItemKind::Token, text);
}

ItemId internLabel(std::string_view text) {
  ItemTable& t = table();
  std::lock_guard lock(t.mutex);
  ItemId id = t.add(ItemKind::Label, text);
  // `add` sets `restOf` to the entry's own id, which here means no companion yet. If a new label
  // gets id 5, its new companion gets 6; interning the label again finds 6 and adds nothing.
  if (t.items[id].restOf == id) {
    ItemId rest = t.add(ItemKind::Label, "the rest of " + std::string(text));
    t.items[id].restOf = rest;
  }
  return id;
}

ItemId endOfInputItem() { return 0; }

const ItemInfo& itemInfo(ItemId id) { return table().items[id]; }

int compareItems(ItemId a, ItemId b) {
  const ItemInfo& x = itemInfo(a);
  const ItemInfo& y = itemInfo(b);
  if (x.kind != y.kind) return x.kind < y.kind ? -1 : 1;
  int c = x.text.compare(y.text);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

MessageId internMessage(std::string_view text) {
  MessageTable& t = messages();
  std::lock_guard lock(t.mutex);
  unsigned n = t.count.load(std::memory_order_acquire);
  for (unsigned i = 0; i < n; ++i)
    if (t.texts[i] == text) return static_cast<MessageId>(i);
  // An id is a bit position in the 64-bit `Err::messages`, so it must stay below 64.
  if (n >= kMaxMessages) {
    std::fprintf(stderr, "corvane: internal error: too many parser messages\n");
    std::abort();
  }
  t.texts[n] = std::string(text);
  t.count.store(n + 1, std::memory_order_release);
  return static_cast<MessageId>(n);
}

const std::string& messageText(MessageId id) { return messages().texts[id]; }

}  // namespace corvane::parser

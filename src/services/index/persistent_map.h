#pragma once

// An immutable ordered map whose updates return a new map sharing every node
// off the changed path with the old one: an update costs O(log n) new nodes
// and never disturbs a reader of the old map. Balanced like a height-balanced
// (AVL) tree with a tolerance of two, so depth stays logarithmic.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace corvane::services {

template <class K, class V, class Compare = std::less<K>>
class PersistentMap {
  struct Node;

  // A share of a node, counted in the node itself: a shared pointer's control block and second
  // word per link would make a node of a table's row half as large again.
  class Ptr {
   public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    explicit Ptr(const Node* made) : node_(made) {}  // a new node, whose count is 1
    Ptr(const Ptr& other) : node_(other.node_) {
      if (node_) node_->shares.fetch_add(1, std::memory_order_relaxed);
    }
    Ptr(Ptr&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    Ptr& operator=(Ptr other) noexcept {
      std::swap(node_, other.node_);
      return *this;
    }
    ~Ptr() {
      if (node_ && node_->shares.fetch_sub(1, std::memory_order_acq_rel) == 1) delete node_;
    }

    const Node* get() const { return node_; }
    const Node* operator->() const { return node_; }
    const Node& operator*() const { return *node_; }
    explicit operator bool() const { return node_ != nullptr; }

   private:
    const Node* node_ = nullptr;
  };

  struct Node {
    Node(Ptr l, K k, V v, Ptr r, int h)
        : key(std::move(k)), value(std::move(v)), left(std::move(l)), right(std::move(r)), height(h) {}

    K key;
    V value;
    Ptr left;
    Ptr right;
    int height;
    mutable std::atomic<uint32_t> shares{1};
  };

 public:
  PersistentMap() = default;

  // Built from pairs in strictly ascending key order, in linear time.
  static PersistentMap fromSorted(std::vector<std::pair<K, V>> pairs) {
    return fromSortedMade(pairs.size(), [&](std::size_t i) { return std::move(pairs[i]); });
  }

  // The same, the i-th of `count` pairs made by `pairAt(i)` as its node is: a large map's pairs are
  // never all held in a list beside it.
  template <class PairAt>
  static PersistentMap fromSortedMade(std::size_t count, PairAt&& pairAt) {
    PersistentMap map;
    map.root_ = buildSorted(pairAt, 0, count);
    map.size_ = count;
    return map;
  }

  // The same, its 2^`depth` subtrees below the top `depth` levels made by `sideBySide(parts,
  // make)`, which calls make(k) for every k in [0, parts), each on a thread of its own: `pairAt`
  // is then called for many indices at once. The map is the one fromSortedMade makes.
  template <class PairAt, class SideBySide>
  static PersistentMap fromSortedMadeSideBySide(std::size_t count, PairAt&& pairAt, int depth, SideBySide&& sideBySide) {
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    splitSorted(0, count, depth, parts);
    std::vector<Ptr> subtrees(parts.size());
    sideBySide(parts.size(), [&](std::size_t k) { subtrees[k] = buildSorted(pairAt, parts[k].first, parts[k].second); });
    std::size_t next = 0;
    PersistentMap map;
    map.root_ = joinSorted(pairAt, 0, count, depth, subtrees, next);
    map.size_ = count;
    return map;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  const V* find(const K& key) const {
    const Node* node = root_.get();
    Compare less;
    while (node != nullptr) {
      if (less(key, node->key)) {
        node = node->left.get();
      } else if (less(node->key, key)) {
        node = node->right.get();
      } else {
        return &node->value;
      }
    }
    return nullptr;
  }

  // The value of the least key; none in an empty map.
  const V* first() const { return root_ ? &leftmost(root_.get()).value : nullptr; }

  // The map with `key` bound to `value`, replacing an earlier binding.
  PersistentMap set(const K& key, V value) const {
    bool added = false;
    PersistentMap map;
    map.root_ = add(root_, key, std::move(value), added);
    map.size_ = size_ + (added ? 1 : 0);
    return map;
  }

  // The map without `key`; the same map when the key is absent.
  PersistentMap erase(const K& key) const {
    if (find(key) == nullptr) return *this;
    PersistentMap map;
    map.root_ = remove(root_, key);
    map.size_ = size_ - 1;
    return map;
  }

  // Calls f(key, value) for every binding in ascending key order.
  template <class F>
  void forEach(F&& f) const {
    visit(root_.get(), f);
  }

  // Calls f(key, value) for the bindings from the first key not below `low` on, in ascending key
  // order, until f returns false: a range costs its bindings and a logarithm, not the map.
  template <class F>
  void forEachFrom(const K& low, F&& f) const {
    visitFrom(root_.get(), low, f);
  }

 private:
  static int heightOf(const Ptr& node) { return node ? node->height : 0; }

  static Ptr create(Ptr left, K key, V value, Ptr right) {
    int height = std::max(heightOf(left), heightOf(right)) + 1;
    return Ptr(new Node(std::move(left), std::move(key), std::move(value), std::move(right), height));
  }

  static Ptr balance(Ptr left, K key, V value, Ptr right) {
    int hl = heightOf(left);
    int hr = heightOf(right);
    if (hl > hr + 2) {
      if (heightOf(left->left) >= heightOf(left->right)) {
        return create(left->left, left->key, left->value, create(left->right, std::move(key), std::move(value), right));
      }
      const Node& lr = *left->right;
      return create(create(left->left, left->key, left->value, lr.left), lr.key, lr.value,
                    create(lr.right, std::move(key), std::move(value), right));
    }
    if (hr > hl + 2) {
      if (heightOf(right->right) >= heightOf(right->left)) {
        return create(create(left, std::move(key), std::move(value), right->left), right->key, right->value,
                      right->right);
      }
      const Node& rl = *right->left;
      return create(create(left, std::move(key), std::move(value), rl.left), rl.key, rl.value,
                    create(rl.right, right->key, right->value, right->right));
    }
    return create(std::move(left), std::move(key), std::move(value), std::move(right));
  }

  static Ptr add(const Ptr& node, const K& key, V value, bool& added) {
    if (!node) {
      added = true;
      return create(nullptr, key, std::move(value), nullptr);
    }
    Compare less;
    if (less(key, node->key)) return balance(add(node->left, key, std::move(value), added), node->key, node->value, node->right);
    if (less(node->key, key)) return balance(node->left, node->key, node->value, add(node->right, key, std::move(value), added));
    return create(node->left, node->key, std::move(value), node->right);
  }

  static const Node& leftmost(const Node* node) {
    while (node->left) node = node->left.get();
    return *node;
  }

  static Ptr removeLeftmost(const Ptr& node) {
    if (!node->left) return node->right;
    return balance(removeLeftmost(node->left), node->key, node->value, node->right);
  }

  static Ptr join(const Ptr& left, const Ptr& right) {
    if (!left) return right;
    if (!right) return left;
    const Node& first = leftmost(right.get());
    return balance(left, first.key, first.value, removeLeftmost(right));
  }

  static Ptr remove(const Ptr& node, const K& key) {
    Compare less;
    if (less(key, node->key)) return balance(remove(node->left, key), node->key, node->value, node->right);
    if (less(node->key, key)) return balance(node->left, node->key, node->value, remove(node->right, key));
    return join(node->left, node->right);
  }

  template <class PairAt>
  static Ptr buildSorted(PairAt& pairAt, std::size_t begin, std::size_t end) {
    if (begin == end) return nullptr;
    std::size_t middle = begin + (end - begin) / 2;
    Ptr left = buildSorted(pairAt, begin, middle);
    Ptr right = buildSorted(pairAt, middle + 1, end);
    std::pair<K, V> pair = pairAt(middle);
    return create(std::move(left), std::move(pair.first), std::move(pair.second), std::move(right));
  }

  // The ranges buildSorted makes subtrees of, `depth` levels below [begin, end), in order.
  static void splitSorted(std::size_t begin, std::size_t end, int depth,
                          std::vector<std::pair<std::size_t, std::size_t>>& parts) {
    if (depth == 0) {
      parts.emplace_back(begin, end);
      return;
    }
    const std::size_t middle = begin + (end - begin) / 2;
    splitSorted(begin, begin == end ? end : middle, depth - 1, parts);
    splitSorted(begin == end ? end : middle + 1, end, depth - 1, parts);
  }

  // The top `depth` levels over [begin, end) made as buildSorted makes them, over `subtrees` (made
  // of splitSorted's ranges, taken from `next` on).
  template <class PairAt>
  static Ptr joinSorted(PairAt& pairAt, std::size_t begin, std::size_t end, int depth, std::vector<Ptr>& subtrees,
                        std::size_t& next) {
    if (depth == 0) return std::move(subtrees[next++]);
    if (begin == end) {
      next += std::size_t{1} << depth;  // the empty ranges below
      return nullptr;
    }
    const std::size_t middle = begin + (end - begin) / 2;
    Ptr left = joinSorted(pairAt, begin, middle, depth - 1, subtrees, next);
    Ptr right = joinSorted(pairAt, middle + 1, end, depth - 1, subtrees, next);
    std::pair<K, V> pair = pairAt(middle);
    return create(std::move(left), std::move(pair.first), std::move(pair.second), std::move(right));
  }

  template <class F>
  static void visit(const Node* node, F& f) {
    if (node == nullptr) return;
    visit(node->left.get(), f);
    f(node->key, node->value);
    visit(node->right.get(), f);
  }

  // False once f has asked to stop.
  template <class F>
  static bool visitFrom(const Node* node, const K& low, F& f) {
    if (node == nullptr) return true;
    Compare less;
    if (less(node->key, low)) return visitFrom(node->right.get(), low, f);
    return visitFrom(node->left.get(), low, f) && f(node->key, node->value) && visitFrom(node->right.get(), low, f);
  }

  Ptr root_;
  std::size_t size_ = 0;
};

}  // namespace corvane::services

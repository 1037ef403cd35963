#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

// The dictionary's default hash: the standard one, and for engine handles
// their object id (slot and generation), so maps of units can be keyed by
// handle and swept of destroyed units.
template <class K>
struct DictionaryHash : std::hash<K> {};
template <class T>
struct DictionaryHash<eng::Handle<T>> {
  std::size_t operator()(const eng::Handle<T>& h) const {
    const eng::ObjectId id = h.id();
    return std::hash<uint64_t>{}((static_cast<uint64_t>(id.generation) << 32) | id.index);
  }
};

// The game's dictionary. Its entries sit in an array of slots and are walked in
// slot order, and positions in that order carry meaning (tower build levels,
// soldier slots, wave groups): without removals the order is the order of
// insertion; a removal frees its slot, and the next insertion takes the most
// recently freed slot, so it is walked where the removed entry was. clear()
// empties the slots; a copy is made in walking order without holes.
template <class K, class V, class Hash = DictionaryHash<K>, class KeyEqual = std::equal_to<K>>
class Dictionary {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using size_type = std::size_t;

  template <bool Const>
  class Iterator {
    using Entry = std::pair<const K, V>;
    using Slots = std::conditional_t<Const, const std::vector<std::optional<Entry>>, std::vector<std::optional<Entry>>>;

   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const Entry&, Entry&>;
    using pointer = std::conditional_t<Const, const Entry*, Entry*>;

    Iterator() = default;
    Iterator(Slots* slots, size_type at) : slots_(slots), at_(at) { skipFree(); }
    operator Iterator<true>() const { return Iterator<true>(slots_, at_); }

    reference operator*() const { return *(*slots_)[at_]; }
    pointer operator->() const { return &*(*slots_)[at_]; }
    Iterator& operator++() {
      ++at_;
      skipFree();
      return *this;
    }
    Iterator operator++(int) {
      Iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const Iterator& o) const { return at_ == o.at_; }
    // The slot of the entry (for erase-free walks that remember places).
    size_type slot() const { return at_; }

   private:
    void skipFree() {
      while (slots_ && at_ < slots_->size() && !(*slots_)[at_]) ++at_;
    }
    Slots* slots_ = nullptr;
    size_type at_ = 0;
  };
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  Dictionary() = default;
  Dictionary(std::initializer_list<value_type> entries) {
    for (const auto& e : entries) add(e.first, e.second);
  }
  Dictionary(const Dictionary& other) {
    for (const auto& e : other) add(e.first, e.second);
  }
  Dictionary(Dictionary&&) noexcept = default;
  Dictionary& operator=(const Dictionary& other) {
    if (this != &other) {
      Dictionary copy(other);
      swap(copy);
    }
    return *this;
  }
  Dictionary& operator=(Dictionary&& other) noexcept {
    swap(other);
    return *this;
  }
  void swap(Dictionary& other) noexcept {
    slots_.swap(other.slots_);
    free_.swap(other.free_);
    index_.swap(other.index_);
  }

  size_type size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }

  iterator begin() { return iterator(&slots_, 0); }
  iterator end() { return iterator(&slots_, slots_.size()); }
  const_iterator begin() const { return const_iterator(&slots_, 0); }
  const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

  bool contains(const K& key) const { return index_.count(key) != 0; }
  iterator find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? end() : iterator(&slots_, it->second);
  }
  const_iterator find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? end() : const_iterator(&slots_, it->second);
  }
  V* tryGet(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  const V* tryGet(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  V& at(const K& key) {
    if (V* v = tryGet(key)) return *v;
    throw std::out_of_range("The given key was not present in the dictionary.");
  }
  const V& at(const K& key) const {
    if (const V* v = tryGet(key)) return *v;
    throw std::out_of_range("The given key was not present in the dictionary.");
  }
  // The value of `key`, added with a default value when missing.
  V& operator[](const K& key) {
    if (V* v = tryGet(key)) return *v;
    return place(key, V{});
  }

  // Adds a new entry; a key that is already present raises the duplicate-key
  // error and changes nothing.
  V& add(const K& key, V value) {
    if (contains(key)) throw std::invalid_argument("An item with the same key has already been added.");
    return place(key, std::move(value));
  }
  bool tryAdd(const K& key, V value) {
    if (contains(key)) return false;
    place(key, std::move(value));
    return true;
  }
  // Replaces the value of `key` in place, or adds the entry.
  V& set(const K& key, V value) {
    if (V* v = tryGet(key)) {
      *v = std::move(value);
      return *v;
    }
    return place(key, std::move(value));
  }
  bool remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    size_type at = it->second;
    index_.erase(it);
    slots_[at].reset();
    free_.push_back(at);
    return true;
  }
  void clear() {
    slots_.clear();
    free_.clear();
    index_.clear();
  }

 private:
  V& place(const K& key, V value) {
    size_type at;
    if (!free_.empty()) {
      at = free_.back();
      free_.pop_back();
      slots_[at].emplace(key, std::move(value));
    } else {
      at = slots_.size();
      slots_.emplace_back(std::in_place, key, std::move(value));
    }
    index_.emplace(key, at);
    return slots_[at]->second;
  }

  std::vector<std::optional<value_type>> slots_;
  std::vector<size_type> free_;  // most recently freed last
  std::unordered_map<K, size_type, Hash, KeyEqual> index_;
};

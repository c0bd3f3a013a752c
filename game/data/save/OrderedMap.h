#pragma once
// A dictionary that enumerates in insertion order. The save's maps are read
// back in file order and several game queries depend on that order.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace LocalApplication::Save {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    // Iterators give the entries in order; change values through them, never keys.
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool ContainsKey(const K& key) const { return index_.find(key) != index_.end(); }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // Appends the entry; false, and nothing changes, when the key is present.
    bool TryAdd(K key, V value) {
        if (ContainsKey(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // As TryAdd, but a present key is an error.
    void Add(K key, V value) {
        if (!TryAdd(std::move(key), std::move(value))) throw std::invalid_argument("key already present");
    }
    // Replaces the value in place, or appends a new entry.
    void Set(K key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
        } else {
            TryAdd(std::move(key), std::move(value));
        }
    }
    V& operator[](const K& key) {
        if (!ContainsKey(key)) TryAdd(key, V{});
        return *Find(key);
    }
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [_, position] : index_)
            if (position > at) --position;
        return true;
    }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(entries_.size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t, Hash, KeyEqual> index_;
};

}  // namespace LocalApplication::Save

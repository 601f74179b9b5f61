#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

/// A small map that keeps its entries in the order in which they were first stored, for whatever is written out or sent
/// in that order. Look-ups are linear.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const auto& [key, value] : initial) (*this)[key] = value;
    }
    /// As if they were stored one by one, but fast enough for however many a server sends.
    static OrderedMap Of(std::vector<Entry> all) {
        OrderedMap map;
        std::map<Key, std::size_t> places;
        for (Entry& entry : all) {
            const auto [place, isNew] = places.try_emplace(entry.first, map.size());
            (isNew ? map.entries.emplace_back() : map.entries[place->second]) = std::move(entry);
        }
        return map;
    }

    /// Appends a default value when the key is new.
    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : entries.emplace_back(key, Value()).second;
    }

    /// Null when absent; valid until the next change.
    const Value* Find(const auto& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }
    bool Remove(const auto& key) {
        return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::vector<Entry> entries;
};

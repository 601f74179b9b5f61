#pragma once

#include <map>
#include <optional>
#include <vector>

#include "frame/app/CustomDebug.h"

template <class Key, class Value>
struct SerializablePair {
    Key pairKey{};
    Value pairValue{};

    RECORD(SerializablePair, pairKey, pairValue)
};

/// A table that is stored as a list of pairs, and indexed on the first look-up. Of a repeated key the last pair counts.
template <class Key, class Value>
class SerializableDictionary final {
public:
    /// Look-ups do not see what changes here after the first of them.
    std::vector<SerializablePair<Key, Value>> pairData;

    /// Of the pairs, repeated keys included.
    int Count() const { return static_cast<int>(pairData.size()); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : CachedDictionary()) keys.push_back(entry.first);
        return keys;
    }

    /// Null when absent.
    const Value* TryGetValue(const Key& key) const {
        const auto found = CachedDictionary().find(key);
        return found == CachedDictionary().end() ? nullptr : &found->second;
    }

    std::optional<int> TryGetIndexOfKey(const Key& key) const {
        for (int i = Count() - 1; i >= 0; --i) {
            if (pairData[i].pairKey == key) return i;
        }
        return std::nullopt;
    }

    const std::map<Key, Value>& CachedDictionary() const {
        if (!cachedDictionary) {
            cachedDictionary.emplace();
            for (const auto& [key, value] : pairData) {
                const bool isNew = cachedDictionary->insert_or_assign(key, value).second;
                if (!isNew) CustomDebug::LogError("Duplicate keys in serializable dicitonary");
            }
        }
        return *cachedDictionary;
    }

private:
    mutable std::optional<std::map<Key, Value>> cachedDictionary;

    RECORD(SerializableDictionary, pairData)
};

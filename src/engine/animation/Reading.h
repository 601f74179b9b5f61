#pragma once

/// Small helpers for reading skeletons and graphs, whose parts refer to one another by name.

#include <algorithm>
#include <optional>
#include <span>

#include "engine/core/Node.h"

template <class T>
std::optional<int> IndexOfNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    if (found == items.end()) return std::nullopt;
    return static_cast<int>(found - items.begin());
}

/// A list's items, or a lone value as a list of one.
inline std::span<const Node> OneOrMany(const Node& node) {
    return node.IsList() || node.IsNull() ? std::span(node.items) : std::span(&node, 1);
}

/// The same for a field of a map; nothing when it is absent.
inline std::span<const Node> OneOrMany(const Node& map, std::string_view key) {
    const Node* field = map.Find(key);
    return field ? OneOrMany(*field) : std::span<const Node>();
}

/// The entries of a field that is itself a map; nothing when it is absent.
inline std::span<const Node> EntriesOf(const Node& map, std::string_view key) {
    const Node* field = map.Find(key);
    return field ? std::span(field->AsMap()) : std::span<const Node>();
}

inline void ExpectKeys(const Node& map, std::initializer_list<std::string_view> known) {
    for (const Node& entry : map.AsMap()) {
        if (std::ranges::find(known, entry.key) == known.end()) entry.Fail("unknown field '{}'", entry.key);
    }
}

#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"

/// Everyday operations on lists. Those that pick an element return a copy, or a default value for an empty list.
namespace ArrayExtention {

template <class List>
std::ranges::range_value_t<List> FirstObject(const List& list) {
    return list.empty() ? std::ranges::range_value_t<List>() : list.front();
}

template <class List>
std::ranges::range_value_t<List> LastObject(const List& list) {
    return list.empty() ? std::ranges::range_value_t<List>() : list.back();
}

template <class List>
std::ranges::range_value_t<List> RandomObject(const List& list) {
    return list.empty() ? std::ranges::range_value_t<List>() : list[Random::Range(0, static_cast<int>(list.size()))];
}

/// Leaves a buffer of the right length alone, and otherwise fills it afresh with default values.
template <class T>
void EnsureLength(std::vector<T>& buffer, std::size_t desiredLength, bool isAtLeast = false) {
    if (isAtLeast ? buffer.size() < desiredLength : buffer.size() != desiredLength) buffer.assign(desiredLength, T());
}

/// What only the first list holds, then what only the second holds.
template <class T>
std::vector<T> Diff(const std::vector<T>& first, const std::vector<T>& second) {
    std::vector<T> difference;
    const auto addMissing = [&](const std::vector<T>& from, const std::vector<T>& other) {
        std::ranges::copy_if(from, std::back_inserter(difference),
                             [&](const T& item) { return std::ranges::find(other, item) == other.end(); });
    };
    addMissing(first, second);
    addMissing(second, first);
    return difference;
}

/// An empty handle in the first list matches anything.
template <class T>
bool ArrayEqual(const std::vector<Ref<T>>& first, const std::vector<Ref<T>>& second) {
    return std::ranges::equal(first, second, [](const Ref<T>& a, const Ref<T>& b) { return !a || a == b; });
}

/// No list contains an empty handle.
template <class T>
bool ArrayContains(const std::vector<Ref<T>>& list, const std::type_identity_t<Ref<T>>& value) {
    return value && std::ranges::find(list, value) != list.end();
}

}  // namespace ArrayExtention

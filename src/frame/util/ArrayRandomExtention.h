#pragma once

#include <concepts>

#include "frame/util/ArrayExtention.h"

/// What a weighted pick draws from: a record with a `Weight()`.
template <class T>
concept IRandomObject = requires(const T& element) {
    { element.Weight() } -> std::convertible_to<float>;
};

namespace ArrayRandomExtention {

template <class List>
auto RandomObject2(const List& list) {
    return ArrayExtention::RandomObject(list);
}

/// Each element's chance is its share of the total weight; with no weight at all the first wins. Null for an empty
/// list.
template <std::ranges::contiguous_range List>
requires IRandomObject<std::ranges::range_value_t<List>>
auto* RandomObjectWithWeights(List& list) {
    decltype(list.data()) none = nullptr;
    if (list.empty()) return none;

    float total = 0;
    for (const auto& element : list) total += element.Weight();
    const float draw = Random::Range(0.0f, total);

    float reached = 0;
    for (auto& element : list) {
        reached += element.Weight();
        if (draw <= reached) return &element;
    }
    return none;
}

}  // namespace ArrayRandomExtention

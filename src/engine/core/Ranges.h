#pragma once

#include <algorithm>

/// Whether any element of the range equals the value.
template <std::ranges::input_range Range, class T>
bool Contains(const Range& values, const T& value) {
    return std::ranges::any_of(values, [&](const auto& element) { return element == value; });
}

#pragma once

#include <compare>
#include <utility>
#include <vector>

class Transform;

/// An object's rank when the scene is painted like a document: parents under their children, and siblings from far to
/// near by their local z, else in the order in which they are listed. The greater lies on top.
class TreeOrder final {
public:
    TreeOrder() = default;
    explicit TreeOrder(const Transform& transform);

    auto operator<=>(const TreeOrder&) const = default;

private:
    std::vector<std::pair<float, int>> path;  ///< From the root down: nearness and place among the siblings.
};

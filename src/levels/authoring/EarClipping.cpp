#include "levels/authoring/EarClipping.h"

#include <algorithm>
#include <numeric>

#include "levels/authoring/Outline.h"

std::vector<int> EarClipping::Triangulate(std::span<const Vector2> outline) {
    const float winding = Sign(Outline::SignedArea(outline));
    const auto turn = [&](int a, int b, int c) {
        return winding * Outline::Cross(outline[b] - outline[a], outline[c] - outline[a]);
    };

    std::vector<int> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);
    const auto isEar = [&](int a, int b, int c) {
        // A corner on the cut itself blocks it too, or the rest of the outline would be pinched there.
        const auto blocks = [&](int p) {
            const bool isCorner = outline[p] == outline[a] || outline[p] == outline[b] || outline[p] == outline[c];
            return !isCorner && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        return turn(a, b, c) >= 0 && std::ranges::none_of(ring, blocks);
    };

    std::vector<int> triangles;
    for (std::size_t i = 0, misses = 0; ring.size() >= 3 && misses < ring.size(); i %= ring.size()) {
        const int a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i], c = ring[(i + 1) % ring.size()];
        if (isEar(a, b, c)) {
            triangles.insert(triangles.end(), {a, b, c});
            std::erase(ring, b);
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
    }
    return triangles;
}

#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

/// Fills an outline in x and y with triangles.
namespace EarClipping {

/// Three indices into `outline` for each triangle. The outline may be concave and wound either way; of one that crosses
/// itself only a part is filled.
std::vector<int> Triangulate(std::span<const Vector2> outline);

/// Fills what lies inside `outline` and outside `hole`, indexing the corners of `outline` and then those of `hole`.
/// Empty unless the hole lies wholly inside and the triangles cover the band exactly, and for outlines of over a
/// thousand corners between them.
std::vector<int> TriangulateBand(std::span<const Vector2> outline, std::span<const Vector2> hole);

}  // namespace EarClipping

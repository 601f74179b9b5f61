#pragma once

#include "gui/toolkit/vx2dTextMeshData.h"

class Mesh;

/// Measures and lays out the glyphs of a label. Without a font everything is empty.
namespace vx2dTextGeomGen {

/// The width of the widest line, and the height as a negative number.
Vector2 GetMeshDimensionsForString(std::u32string_view characters, const vx2dTextMeshData& data);
/// The same as a box around the anchor.
Bounds GetEstimatedBounds(std::u32string_view characters, const vx2dTextMeshData& data);
/// Fills the mesh with `quads` quads: one for each character but line feeds, top corners first, and the rest collapsed.
void SetTextMeshGeom(Mesh& mesh, const vx2dColoredText& text, const vx2dTextMeshData& data, int quads);

}  // namespace vx2dTextGeomGen

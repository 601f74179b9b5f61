#pragma once

#include "gui/toolkit/vx2dTextMeshData.h"

class Mesh;
struct Vertex;

/// Measures and lays out the glyphs of a label. Without a font everything is empty.
namespace vx2dTextGeomGen {

/// The width of the widest line, and the height as a negative number.
Vector2 GetMeshDimensionsForString(std::u32string_view characters, const vx2dTextMeshData& data);
/// The same as a box around the anchor.
Bounds GetEstimatedBounds(std::u32string_view characters, const vx2dTextMeshData& data);
/// Fills the mesh with `quads` quads: one for each character but line feeds, top corners first, and the rest collapsed.
void SetTextMeshGeom(Mesh& mesh, const vx2dColoredText& text, const vx2dTextMeshData& data, int quads);
/// Adds the two triangles of each quad that has none yet.
void ExtendTriangles(std::vector<int>& triangles, int quads);
/// The mesh's glyphs cut into bands, as quads that run from one row of their gradient's stripe to the next. That takes
/// no shader with a second texture, and so no draw call of its own.
std::vector<Vertex> ShadeGlyphs(const Mesh& mesh, const Image& gradients, int gradientCount);

}  // namespace vx2dTextGeomGen

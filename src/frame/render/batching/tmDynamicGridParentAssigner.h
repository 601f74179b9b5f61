#pragma once

#include "engine/scene/Scene.h"

/// A tool for large scenes: batches the parts below it by the cells of a grid on x and z, so that whole cells are
/// culled.
class tmDynamicGridParentAssigner final : public Component {
public:
    void RebuildCells();
    /// For an editor: hands over the two ends of each line of the grid.
    void DrawGrid(const Callback<Vector3, Vector3>& drawLine) const;

private:
    Bounds Span() const { return {extentsMarker->Position(), extentsMarker->LocalScale()}; }

    Ref<Transform> extentsMarker;  ///< Its position and scale span the grid.
    Ref<Transform> gridRoot;       ///< The parent of the cells.
    int xCols = 1;
    int yCols = 1;

    COMPONENT(tmDynamicGridParentAssigner, Component, extentsMarker, gridRoot, xCols, yCols)
};

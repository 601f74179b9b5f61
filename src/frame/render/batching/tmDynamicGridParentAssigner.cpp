/*
 * Spreads parts over grid cells that serve as the roots of their batches. RebuildCells replaces
 * the cells, then gives each part its cell before making it Dynamic, since that change batches it
 * under the root it has at that moment.
 */
#include "frame/render/batching/tmDynamicGridParentAssigner.h"

#include "frame/render/batching/tmBatchObject.h"

REGISTER(tmDynamicGridParentAssigner)

void tmDynamicGridParentAssigner::RebuildCells() {
    for (const Transform* cell : gridRoot->Children()) DestroyImmediate(cell->GetObject());
    // Cells are made row by row to match the index xCols * row + column below, so an old child
    // left in front would shift the lookup.
    for (int i = 0; i < xCols * yCols; ++i)
        Scene::Create(fmt::format("Batch_cell_{}:{}", i % xCols, i / xCols), gridRoot.Get());

    const Bounds span = Span();
    for (tmBatchObject* part : GetObject().GetComponentsInChildren<tmBatchObject>()) {
        const Vector3 share = (part->GetTransform().Position() - span.Min()) / span.size;
        // With 4 columns over x from 0 to 100, x 60 gives 2.4 and so column 2; x 100 gives 4 and
        // is clamped to 3, like anything beyond.
        const int column = Clamp(ToInt(share.x * static_cast<float>(xCols)), 0, xCols - 1);
        const int row = Clamp(ToInt(share.z * static_cast<float>(yCols)), 0, yCols - 1);
        part->SetRoot(&gridRoot->Child(xCols * row + column));
        part->SetBatchingType(tmBatchingType::Dynamic);
    }
}

void tmDynamicGridParentAssigner::DrawGrid(const Callback<Vector3, Vector3>& drawLine) const {
    const Bounds span = Span();
    const auto corner = [&](int column, int row) {
        return span.Min() + span.size * Vector3(column, 1, row) / Vector3(xCols, 2, yCols);
    };
    // The end is included, as 4 columns have 5 borders.
    for (int column = 0; column <= xCols; ++column) drawLine(corner(column, 0), corner(column, yCols));
    for (int row = 0; row <= yCols; ++row) drawLine(corner(0, row), corner(xCols, row));
}

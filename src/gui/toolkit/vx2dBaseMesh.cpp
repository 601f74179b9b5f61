/*
 * Keeps a renderer's mesh, batching and pixel snapping in step. The Mark methods first switch
 * batching on or off, and pass the change to the batch object only if batching was on and stays
 * on. Update stores the summed fractions of the positions and calls RoundShiftChanged when they
 * differ, so that a subclass can rebuild its vertices with FloorVertex or RoundVertex.
 */
#include "gui/toolkit/vx2dBaseMesh.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "frame/render/batching/tmBatchObject.h"
#include "gui/toolkit/VX2D_RoundShiftExtentions.h"

REGISTER(vx2dBaseMesh)

void vx2dBaseMesh::SetCurrentMaterial(const std::shared_ptr<Material>& value) {
    if (value == SharedMaterial()) return;
    SetSharedMaterial(value);
    MarkMaterialModified();
}

tmBatchObject* vx2dBaseMesh::BatchObject() {
    // The outer optional records that the lookup took place, so an object without the component is
    // not searched again.
    if (!batchObject) {
        batchObject.emplace(GetComponent<tmBatchObject>());
        if (*batchObject) (*batchObject)->SetForcedBatching(true);
    }
    return batchObject->Get();
}

bool vx2dBaseMesh::BatchObjectIsActive() {
    return BatchObject() && BatchObject()->BatchingType() != tmBatchingType::None;
}

void vx2dBaseMesh::SetBatchObjectIsActive(bool value) {
    if (!BatchObject() || value == BatchObjectIsActive()) return;
    BatchObject()->SetBatchingType(value ? tmBatchingType::Skinning : tmBatchingType::None);
}

bool vx2dBaseMesh::UpdateBatchObjectIsActive() {
    const bool wasActive = BatchObjectIsActive();
    SetBatchObjectIsActive(cachedMesh && CurrentMaterial());
    return wasActive != BatchObjectIsActive();
}

void vx2dBaseMesh::MarkMeshModified() {
    if (!UpdateBatchObjectIsActive() && BatchObjectIsActive()) BatchObject()->MarkMeshModified();
}

void vx2dBaseMesh::MarkMaterialModified() {
    if (!UpdateBatchObjectIsActive() && BatchObjectIsActive()) BatchObject()->Rebuild();
}

Bounds vx2dBaseMesh::AdjustedMeshBounds(Bounds bounds, int renderLayer) {
    bounds.center.z = static_cast<float>(renderLayer) * -0.01f;
    return bounds;
}

void vx2dBaseMesh::Update() {
    if (globalDisableRoundShift || isRoundShiftDisabled) return;
    const Vector3 shift(VX2D_RoundShiftExtentions::RoundShift(GetTransform(), true), 0);
    // The new shift is stored before the call, because the rebuild reads it. Local positions 10.25
    // and 3.5 give 0.75.
    if (std::exchange(totalShift, shift) != shift) RoundShiftChanged();
}

Mesh& vx2dBaseMesh::CachedMesh() {
    if (!cachedMesh) {
        cachedMesh = std::make_shared<Mesh>();
        SetSharedMesh(cachedMesh);
    }
    return *cachedMesh;
}

Vector3 vx2dBaseMesh::FloorVertex(Vector3 vertex) const {
    // With a shift of 0.25, 2.7 becomes 1.75, which the positions carry back to 2.
    return VX2D_RoundShiftExtentions::FloorVector(vertex) - totalShift;
}

Vector3 vx2dBaseMesh::RoundVertex(Vector3 vertex) const {
    return VX2D_RoundShiftExtentions::RoundVector(vertex) - totalShift;
}

std::optional<float> vx2dBaseMesh::PixelSize() const {
    for (const Camera* camera : Camera::All()) {
        // An orthographic size is half the view's height: size 5 on 1000 pixels gives 0.01.
        if (camera->CullingMask().Contains(GetObject().Layer())) return 2 * camera->OrthographicSize() / Screen::Height;
    }
    return std::nullopt;
}

#pragma once

#include "engine/render/MeshRenderer.h"

class tmBatchObject;

/// The base of the toolkit's sprites and texts: a renderer with a mesh of its own, which tells a tmBatchObject on the
/// same object of every change. Disable it to stop it drawing.
class vx2dBaseMesh : public MeshRenderer {
public:
    /// Pixel snapping is off everywhere: the window scales the picture anyway.
    static inline bool globalDisableRoundShift = true;

    Renderer& CachedRenderer() { return *this; }
    Transform& CachedTransform() const { return GetTransform(); }

    const std::shared_ptr<Material>& CurrentMaterial() const { return SharedMaterial(); }
    void SetCurrentMaterial(const std::shared_ptr<Material>& value);

    tmBatchObject* BatchObject();
    bool BatchObjectIsActive();
    void SetBatchObjectIsActive(bool value);
    /// Batches exactly while there are both a mesh and a material. True when that changed anything.
    bool UpdateBatchObjectIsActive();
    void MarkMeshModified();
    void MarkMaterialModified();

    Vector3 TotalShift() const { return totalShift; }
    /// Pulls the bounds forward a little for each sorting order.
    static Bounds AdjustedMeshBounds(Bounds bounds, int renderLayer);

protected:
    void Update() override;
    virtual void RoundShiftChanged() = 0;

    /// Call MarkMeshModified after changing it.
    Mesh& CachedMesh();
    bool IsRoundShiftDisabled() const { return isRoundShiftDisabled; }
    Vector3 FloorVertex(Vector3 vertex) const;
    Vector3 RoundVertex(Vector3 vertex) const;
    /// The size of a screen pixel in the world, for the first camera that shows this object.
    std::optional<float> PixelSize() const;

private:
    bool isRoundShiftDisabled = true;

    std::shared_ptr<Mesh> cachedMesh;
    std::optional<Ref<tmBatchObject>> batchObject;  ///< Looked up once.
    Vector3 totalShift;

    COMPONENT(vx2dBaseMesh, MeshRenderer, isRoundShiftDisabled)
};

#pragma once

#include "engine/render/MeshRenderer.h"

class tmBatchedInstance;

enum class tmBatchingType {
    None = 0,
    Dynamic = 1,   ///< Leaves its batch while it is disabled.
    Static = 4,    ///< Baked in for good by tmBatchingManager::StaticBatch.
    Skinning = 8,  ///< Like Dynamic, and a bone of its batch, so it can move without a rebuild.
};
ENUM(tmBatchingType, None, Dynamic, Static, Skinning)

/// Lets the mesh renderer on its object be drawn as a part of one combined mesh. Unless tmSettings switches batching on
/// and there is a tmBatchingManager, the renderer simply goes on drawing itself.
class tmBatchObject final : public Component {
public:
    tmBatchingType BatchingType() const { return batchingType; }
    void SetBatchingType(tmBatchingType value);
    /// A batch with a forced part is rebuilt by the next flush, whatever the budget. Read when the part joins.
    bool ForcedBatching() const { return forcedBatching; }
    void SetForcedBatching(bool value) { forcedBatching = value; }
    /// The parent of its batch; null for the manager.
    void SetRoot(Transform* value) { root = value; }

    void Batch();
    /// A static part stays where it is.
    void Unbatch();
    /// After a change of material.
    void Rebuild();
    void MarkMeshModified();
    /// Chooses the type that suits the mesh.
    void SetUp();

    const Ref<tmBatchedInstance>& BatchInstance() const { return batchInstance; }
    /// Whether its batch draws it, and its own renderer is off.
    bool Batched() const { return batched; }
    std::shared_ptr<Mesh> GetMesh() const;
    std::shared_ptr<Material> GetMaterial() const;
    /// 0 without a mesh.
    int VertexCount() const;

private:
    friend class tmBatchedInstance;

    void OnEnable() override;
    void OnDisable() override { Unbatch(); }

    bool CanLeaveBatch() const {
        return batchingType == tmBatchingType::Dynamic || batchingType == tmBatchingType::Skinning;
    }
    void SetBatched(bool value);

    tmBatchingType batchingType = tmBatchingType::None;
    Ref<Transform> root;
    bool forcedBatching = false;

    Ref<tmBatchedInstance> batchInstance;
    bool batched = false;

    COMPONENT(tmBatchObject, Component, batchingType, root, forcedBatching)
};

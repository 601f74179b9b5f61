#pragma once

#include <set>

#include "frame/render/batching/tmBatchObject.h"

/// One combined mesh, and the parts that it draws. A part that joins goes on drawing itself until the next Recombine.
class tmBatchedInstance : public Component {
public:
    static inline Event<tmBatchedInstance&> OnActivated;
    static inline Event<tmBatchedInstance&> OnDisabled;
    Event<> OnDestroyEvent;

    /// Whether the combined mesh would stay below the limit of vertices.
    bool CanAdd(const tmBatchObject& part) const;
    bool TryAdd(tmBatchObject& part);
    /// Ignores a part without a mesh.
    void Add(tmBatchObject& part);
    void Remove(tmBatchObject& part);
    /// Lets every part draw itself again.
    void Clear();
    /// As counted when the parts joined and left.
    int VertexCount() const { return vertexCount; }

    bool ForcedBatching() const { return !forcedParts.empty(); }
    /// Takes note of the part's current flag.
    void ForcedBatchChanged(const tmBatchObject& part);

    bool Modified() const { return modified; }
    /// Queues the batch for the manager's next flush.
    void MarkModified();
    /// The same, and its parts will be sorted again.
    void MarkOrderDirty();
    /// Combines the parts, back to front.
    void Recombine();
    /// Leaves the combined mesh to the renderer for good, and destroys this component.
    void Bake();

    MeshRenderer& GetRenderer() const { return *GetComponent<MeshRenderer>(); }
    /// Made on first use.
    const std::shared_ptr<Mesh>& GetMesh();
    /// Only a batch without a root of its own moves, against the direction of z.
    void UpdatePosition(float delta);

protected:
    void Awake() override;
    virtual void PostRecombine() {}
    virtual void ClearMesh() {}

    /// The parts in the combined mesh, in its order.
    const std::vector<Ref<tmBatchObject>>& BatchedParts() const { return batchedParts; }

private:
    friend class tmBatchingManager;

    void OnEnable() override { OnActivated(*this); }
    void OnDisable() override { OnDisabled(*this); }
    void OnDestroy() override;

    std::vector<Ref<tmBatchObject>> parts;
    std::vector<Ref<tmBatchObject>> batchedParts;
    std::set<int> forcedParts;  ///< Instance ids.
    std::shared_ptr<Mesh> mesh;
    int vertexCount = 0;
    bool shouldMove = false;
    bool modified = false;
    bool orderDirty = false;

    COMPONENT(tmBatchedInstance, Component)
};

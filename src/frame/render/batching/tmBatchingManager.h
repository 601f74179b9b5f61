#pragma once

#include <map>

#include "frame/app/SingletonBehaviour.h"
#include "frame/render/batching/tmBatchedInstance.h"

/// Sorts parts into batches by root, material and kind, and late in each frame rebuilds the batches that have changed.
class tmBatchingManager final : public SingletonBehaviour<tmBatchingManager> {
public:
    /// From this many vertices on, a mesh is too large to be recombined during play.
    static constexpr int DYNAMIC_BATCHING_LIMIT = 1024;
    static constexpr int VERTEX_LIMIT = 65535;

    /// Never makes one.
    static Ref<tmBatchingManager> Instance() { return InstanceIfExist(); }

    /// Puts the part into a batch below `root`, or below the manager. Null for a part that is in one already, or lacks
    /// a mesh or a material.
    tmBatchedInstance* BatchObject(tmBatchObject& part, Transform* root);
    void RegisterModifiedBatchedInstance(tmBatchedInstance& instance);
    /// Rebuilds waiting batches, oldest first, until `vertexLimit` has been reached. Those with forced parts are always
    /// rebuilt, and do not count.
    void Flush(int vertexLimit);

    /// Replaces all static parts below the root by their combined meshes.
    void StaticBatch(SceneObject& root);
    static void Unbatch(const SceneObject& root);

private:
    /// The instance ids of root and material, and whether it is skinned.
    using Key = std::tuple<int, int, bool>;

    void LateUpdate() override;
    static tmBatchedInstance& CreateInstance(const tmBatchObject& part, Transform& root, bool isSkinned);

    std::map<Key, std::vector<Ref<tmBatchedInstance>>> batchTable;
    std::vector<Ref<tmBatchedInstance>> modifiedBatchInstances;

    COMPONENT(tmBatchingManager, Component)
};

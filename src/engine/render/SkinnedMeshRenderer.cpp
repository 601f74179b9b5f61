/*
 * Blends a copy of the mesh's corners into world space by bone weight on each draw, then lists it
 * with the mesh's own triangles.
 */
#include "engine/render/SkinnedMeshRenderer.h"

REGISTER(SkinnedMeshRenderer)

void SkinnedMeshRenderer::Draw(DrawList& list) const {
    if (!SharedMesh() || !SharedMaterial()) return;
    const std::vector<BoneWeight>& weights = SharedMesh()->boneWeights;
    std::vector<Vertex> corners = SharedMesh()->Corners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i].position = Skin(corners[i].position, i < weights.size() ? weights[i] : BoneWeight());
    }
    list.Add(*SharedMaterial(), corners, SharedMesh()->triangles);
}

Vector3 SkinnedMeshRenderer::Skin(Vector3 position, const BoneWeight& weight) const {
    const std::vector<Matrix>& bindPoses = SharedMesh()->bindPoses;
    Vector4 sum(0);
    for (std::size_t i = 0; i < weight.bones.size(); ++i) {
        const auto bone = static_cast<std::size_t>(weight.bones[i]);
        if (bone >= bones.size() || bone >= bindPoses.size() || !bones[bone]) continue;
        sum += bones[bone]->LocalToWorld() * (bindPoses[bone] * Vector4(position, 1)) * weight.weights[i];
    }
    // With affine matrices, w is the sum of the weights used. If bones weigh 0.75 and 0.25 and the
    // second is gone, dividing by 0.75 gives the first full effect.
    return sum.w > 0 ? Vector3(sum) / sum.w : GetTransform().ToWorld(position);
}

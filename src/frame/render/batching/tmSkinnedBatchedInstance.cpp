/*
 * Gives a combined mesh bones, so that its parts can move without being combined again. After
 * Recombine has merged the vertices, PostRecombine adds weights and bind poses in the same part
 * order and hands everything to the skin. Update then refits the bounds, and ClearMesh switches
 * the skin off when no part is left to draw.
 */
#include "frame/render/batching/tmSkinnedBatchedInstance.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "frame/util/SceneObjectExtension.h"

REGISTER(tmSkinnedBatchedInstance)

void tmSkinnedBatchedInstance::Awake() {
    SceneObjectExtension::GetRequiredComponent(GetObject(), skin);
}

void tmSkinnedBatchedInstance::Update() {
    // Parts move while the mesh stays as it was built, so bounds set once would go stale and
    // mislead culling.
    Bounds all;
    for (const Ref<tmBatchObject>& part : BatchedParts()) {
        if (!part || !part->GetMesh()) continue;
        const Bounds& own = part->GetMesh()->GetBounds();
        for (const Vector3& corner : {own.Min(), own.Max()}) all.Encapsulate(corner + part->GetTransform().Position());
    }
    if (!BatchedParts().empty()) all.center -= GetTransform().Position();
    skin->SetLocalBounds(all);
}

void tmSkinnedBatchedInstance::PostRecombine() {
    Mesh& combined = *GetMesh();
    std::vector<Ref<Transform>> bones;
    for (const Ref<tmBatchObject>& part : BatchedParts()) {
        const Mesh& own = *part->GetMesh();
        // Leads from the combined mesh's space into the part's own, where its bind poses expect
        // the vertices.
        const Matrix toPart = glm::inverse(part->GetTransform().LocalToWorld()) * GetTransform().LocalToWorld();
        const int firstBone = static_cast<int>(bones.size());
        // There is one weight for each vertex, so this is their number once the part is done: 100
        // before and 40 vertices make 140.
        const std::size_t vertexEnd = combined.boneWeights.size() + own.Vertices().size();

        if (const auto* ownSkin = part->GetComponent<SkinnedMeshRenderer>(); ownSkin && !own.bindPoses.empty()) {
            std::ranges::copy(ownSkin->Bones(), std::back_inserter(bones));
            for (const Matrix& pose : own.bindPoses) combined.bindPoses.push_back(pose * toPart);
            for (BoneWeight weight : own.boneWeights) {
                // Bones are numbered across the whole batch: after 3 bones of earlier parts, this
                // part's bone 1 becomes 4.
                for (int& bone : weight.bones) bone += firstBone;
                combined.boneWeights.push_back(weight);
            }
            // Bones and bind poses must stay equally long, or the next part's firstBone would
            // point at the wrong pose.
            bones.resize(combined.bindPoses.size());
        } else {
            bones.push_back(part->GetTransform());
            combined.bindPoses.push_back(toPart);
        }
        // Ties vertices still without weights, which is all of them in a rigid part, fully to the
        // part's first bone.
        combined.boneWeights.resize(vertexEnd, {{firstBone}, {1}});
    }
    skin->SetBones(std::move(bones));
    skin->SetSharedMesh(GetMesh());
    skin->SetLocalBounds(combined.GetBounds());
    skin->SetEnabled(true);
}

void tmSkinnedBatchedInstance::ClearMesh() {
    skin->SetBones({});
    skin->SetSharedMesh(nullptr);
    skin->SetEnabled(false);
}

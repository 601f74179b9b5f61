/*
 * Keeps an object's own renderer and its place in a batch in step. Batch asks the manager for a
 * batch, whose Add sets batchInstance; the batch later calls SetBatched to switch the object's
 * renderer off or on. Unbatch has to run before Batch, because the manager refuses a part that
 * still has a batch.
 */
#include "frame/render/batching/tmBatchObject.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "frame/render/atlases/tmSettings.h"
#include "frame/render/atlases/tmTextureRenderBase.h"
#include "frame/render/batching/tmBatchingManager.h"

REGISTER(tmBatchObject)

void tmBatchObject::OnEnable() {
    // A texture renderer batches its object itself, once mesh and material are ready.
    if (CanLeaveBatch() && !GetComponent<tmTextureRenderBase>()) Rebuild();
}

void tmBatchObject::SetBatchingType(tmBatchingType value) {
    if (batchingType == value) return;
    // Unbatch judges by the old type, so it comes before the assignment: on a change from Dynamic
    // to None it would otherwise refuse to leave.
    Unbatch();
    batchingType = value;
    Batch();
}

void tmBatchObject::Batch() {
    const auto manager = tmBatchingManager::Instance();
    if (manager && IsActiveAndEnabled() && batchingType != tmBatchingType::None && tmSettings::Instance().batching) {
        manager->BatchObject(*this, root.Get());
    }
}

void tmBatchObject::Unbatch() {
    if (CanLeaveBatch() && batchInstance) batchInstance->Remove(*this);
}

void tmBatchObject::Rebuild() {
    // A static part would stay in its batch, and Batch would then only log an error.
    if (!CanLeaveBatch()) return;
    Unbatch();
    Batch();
}

void tmBatchObject::MarkMeshModified() {
    if (batchInstance) batchInstance->MarkModified();
}

void tmBatchObject::SetUp() {
    if (GetComponent<SkinnedMeshRenderer>()) return SetBatchingType(tmBatchingType::None);
    if (!GetMesh()) return;
    // A mesh of 1023 vertices becomes Dynamic below the manager, one of 1024 Static below its
    // root. The root is settled first, since SetBatchingType may batch at once.
    const bool isSmall = VertexCount() < tmBatchingManager::DYNAMIC_BATCHING_LIMIT;
    if (isSmall) root = nullptr;
    SetBatchingType(isSmall ? tmBatchingType::Dynamic : tmBatchingType::Static);
}

std::shared_ptr<Mesh> tmBatchObject::GetMesh() const {
    const auto* renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->SharedMesh() : nullptr;
}

std::shared_ptr<Material> tmBatchObject::GetMaterial() const {
    const auto* renderer = GetComponent<Renderer>();
    return renderer ? renderer->SharedMaterial() : nullptr;
}

int tmBatchObject::VertexCount() const {
    const auto mesh = GetMesh();
    return mesh ? mesh->VertexCount() : 0;
}

void tmBatchObject::SetBatched(bool value) {
    // The renderer is touched only on a change, so a part that leaves before its first Recombine
    // keeps its renderer as it was.
    if (std::exchange(batched, value) == value) return;
    if (auto* renderer = GetComponent<Renderer>()) renderer->SetEnabled(!batched);
}

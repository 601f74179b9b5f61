/*
 * Keeps the list of parts apart from the mesh that is drawn. Joining, leaving and marking change
 * lists and flags and queue the batch with the manager; Recombine later builds the mesh and turns
 * the parts' own renderers off. A part that leaves gets its renderer back at once, and destruction
 * does the same for all that remain.
 */
#include "frame/render/batching/tmBatchedInstance.h"

#include "frame/render/batching/tmBatchingManager.h"

REGISTER(tmBatchedInstance)

void tmBatchedInstance::Awake() {
    GetObject().GetOrAddComponent<MeshRenderer>();
}

void tmBatchedInstance::OnDestroy() {
    Clear();
    OnDestroyEvent();
}

bool tmBatchedInstance::CanAdd(const tmBatchObject& part) const {
    // The sum has to stay below the limit: at 65535, a batch of 65000 vertices takes 534 more but
    // not 535.
    return vertexCount + part.VertexCount() < tmBatchingManager::VERTEX_LIMIT;
}

bool tmBatchedInstance::TryAdd(tmBatchObject& part) {
    if (!CanAdd(part)) return false;
    Add(part);
    return true;
}

// Does not ask CanAdd, so a part too large to share can still have a new batch to itself.
void tmBatchedInstance::Add(tmBatchObject& part) {
    if (!part.GetMesh() || part.batchInstance == this) return;
    part.batchInstance = this;
    parts.push_back(part);
    vertexCount += part.VertexCount();
    ForcedBatchChanged(part);
    MarkOrderDirty();
}

void tmBatchedInstance::Remove(tmBatchObject& part) {
    // Keeps a part that is not in this batch from lowering the vertex count.
    if (std::erase(parts, &part) == 0) return;
    part.SetBatched(false);
    part.batchInstance = nullptr;
    vertexCount -= part.VertexCount();
    forcedParts.erase(part.InstanceId());
    // The remaining parts keep their order, so no new sort is needed.
    MarkModified();
}

void tmBatchedInstance::Clear() {
    for (const Ref<tmBatchObject>& part : std::exchange(parts, {})) {
        if (!part) continue;
        part->SetBatched(false);
        part->batchInstance = nullptr;
    }
    forcedParts.clear();
    vertexCount = 0;
    if (mesh) mesh->Clear();
}

void tmBatchedInstance::ForcedBatchChanged(const tmBatchObject& part) {
    if (part.ForcedBatching()) {
        forcedParts.insert(part.InstanceId());
    } else {
        forcedParts.erase(part.InstanceId());
    }
}

void tmBatchedInstance::MarkModified() {
    // Recombine resets the flag, so until then further changes do not queue the batch again.
    if (std::exchange(modified, true)) return;
    if (const auto manager = tmBatchingManager::Instance()) manager->RegisterModifiedBatchedInstance(*this);
}

void tmBatchedInstance::MarkOrderDirty() {
    orderDirty = true;
    MarkModified();
}

void tmBatchedInstance::Recombine() {
    modified = false;
    // Empty references have to go first, because the sort and the steps after it dereference each
    // part.
    std::erase(parts, Ref<tmBatchObject>());
    if (std::exchange(orderDirty, false)) {
        // Larger z comes first; parts at the same z keep their order.
        std::ranges::stable_sort(parts, std::greater(),
                                 [](const auto& part) { return part->GetTransform().Position().z; });
    }
    batchedParts = parts;
    std::erase_if(batchedParts, [](const auto& part) { return part->VertexCount() == 0; });
    if (batchedParts.empty()) {
        GetMesh()->Clear();
        return ClearMesh();
    }

    // UpdatePosition may have shifted the host, so it is put back before its matrix is taken.
    // Below a parent without rotation or scale, a part at z 4 then lands at 4 in the mesh, even if
    // the host had moved to -3.
    GetTransform().SetPosition(Vector3(0));
    const Matrix fromWorld = glm::inverse(GetTransform().LocalToWorld());
    std::vector<Mesh::Part> placed;
    for (const Ref<tmBatchObject>& part : batchedParts) {
        part->SetBatched(true);
        placed.push_back({part->GetMesh(), fromWorld * part->GetTransform().LocalToWorld()});
    }
    GetMesh()->Combine(placed);
    PostRecombine();
}

void tmBatchedInstance::Bake() {
    // Otherwise OnDestroy would go through Clear and empty the mesh that the renderer still shows.
    mesh = nullptr;
    Destroy(*this);
}

const std::shared_ptr<Mesh>& tmBatchedInstance::GetMesh() {
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
        mesh->name = "batch_" + GetObject().Name();
        GetRenderer().SetSharedMesh(mesh);
    }
    return mesh;
}

void tmBatchedInstance::UpdatePosition(float delta) {
    if (shouldMove) GetTransform().SetPosition(GetTransform().Position() - Vector3(0, 0, delta));
}

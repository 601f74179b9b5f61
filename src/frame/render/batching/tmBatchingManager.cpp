/*
 * Groups parts into batches and decides when they are combined. BatchObject finds or creates a
 * batch in batchTable; joining marks the batch, which registers itself in modifiedBatchInstances,
 * and Flush works through that queue within a vertex budget. StaticBatch takes the same path in
 * one go with the largest possible budget, then bakes the results and destroys the source objects.
 */
#include "frame/render/batching/tmBatchingManager.h"

#include "engine/core/Text.h"
#include "frame/app/CustomDebug.h"
#include "frame/render/atlases/tmBatchRender.h"
#include "frame/render/batching/tmSkinnedBatchedInstance.h"

REGISTER(tmBatchingManager)

void tmBatchingManager::LateUpdate() {
    // Texture renderers batch their objects as they rebuild, so they go first.
    if (const auto textures = tmManager::Instance()) textures->Flush();
    Flush(VERTEX_LIMIT);
}

tmBatchedInstance* tmBatchingManager::BatchObject(tmBatchObject& part, Transform* root) {
    if (part.BatchInstance() || !part.GetMesh() || !part.GetMaterial()) {
        // A true value for instance means that the part already has a batch, while true for mesh
        // or material means that it is missing.
        CustomDebug::LogError("invalid batch object : {}  reason: instance:{}, mesh:{}, material:{}",
                              part.GetObject().Name(), ToText(static_cast<bool>(part.BatchInstance())),
                              ToText(!part.GetMesh()), ToText(!part.GetMaterial()));
        return nullptr;
    }

    Transform& parent = root ? *root : GetTransform();
    const bool isSkinned = part.BatchingType() == tmBatchingType::Skinning;
    // Materials are told apart by instance, not by content, so two equal copies lead to two
    // batches.
    auto& instances = batchTable[{parent.InstanceId(), part.GetMaterial()->InstanceId(), isSkinned}];
    // Destroyed batches leave dead references here, and the loop below dereferences each entry.
    std::erase_if(instances, [](const auto& instance) { return !IsLive(instance); });
    // The first batch with room wins: with batches of 60000 and 20000 vertices, a part of 6000
    // goes to the second.
    for (const Ref<tmBatchedInstance>& instance : instances) {
        if (instance->TryAdd(part)) return instance.Get();
    }

    tmBatchedInstance& instance = CreateInstance(part, parent, isSkinned);
    instance.shouldMove = !root;
    instances.push_back(instance);
    instance.Add(part);
    return &instance;
}

tmBatchedInstance& tmBatchingManager::CreateInstance(const tmBatchObject& part, Transform& root, bool isSkinned) {
    const std::string materialName = Replaced(part.GetMaterial()->name, "vx2dInternal$.", "");
    SceneObject& host =
        Scene::Create(fmt::format("Batch_{}_{}_{}", root.GetObject().Name(), materialName, ToText(isSkinned)), &root);
    host.SetLayer(part.GetObject().Layer());
    tmBatchedInstance& instance =
        isSkinned ? host.AddComponent<tmSkinnedBatchedInstance>() : host.AddComponent<tmBatchedInstance>();
    instance.GetRenderer().SetSharedMaterial(part.GetMaterial());

    // The first part lends the batch its collections, textures and source material. Parts that
    // join later have the same material instance, since it belongs to the key.
    if (const auto* source = part.GetComponent<tmTextureRenderBase>()) {
        auto& render = host.AddComponent<tmBatchRender>();
        render.SetMainTexCollectionGUID(source->MainTexCollectionGUID());
        render.SetMainTextureID(source->MainTextureID());
        render.SetLightmapCollectionGUID(source->LightmapCollectionGUID());
        render.SetLightmapTextureID(source->LightmapTextureID());
        render.SetMaterial(source->GetMaterial());
        // It was enabled before it knew its collections, and has to hold them once static parts are gone.
        render.SetEnabled(false);
        render.SetEnabled(true);
    }
    return instance;
}

void tmBatchingManager::RegisterModifiedBatchedInstance(tmBatchedInstance& instance) {
    // Keeps a batch from standing in the queue twice and being combined twice in one flush.
    if (std::find(modifiedBatchInstances.begin(), modifiedBatchInstances.end(), &instance) ==
        modifiedBatchInstances.end()) {
        modifiedBatchInstances.push_back(instance);
    }
}

void tmBatchingManager::Flush(int vertexLimit) {
    // Needs 64 bits, because StaticBatch passes the largest int as the limit and the last batch
    // may carry the sum past it.
    std::int64_t rebuiltVertices = 0;
    // The queue is taken out first, so batches that are postponed or marked during the loop wait
    // in a fresh list for the next flush.
    for (const Ref<tmBatchedInstance>& instance : std::exchange(modifiedBatchInstances, {})) {
        if (!IsLive(instance)) continue;
        if (instance->ForcedBatching()) {
            instance->Recombine();
        } else if (rebuiltVertices < vertexLimit) {
            // The budget is tested before this batch is counted, so it can be overshot: with a
            // limit of 65535 and batches of 40000, 30000 and 10000 vertices, the first two are
            // rebuilt and the third waits.
            instance->Recombine();
            rebuiltVertices += instance->VertexCount();
        } else {
            modifiedBatchInstances.push_back(instance);
        }
    }
}

void tmBatchingManager::StaticBatch(SceneObject& root) {
    constexpr std::size_t MaxNameLength = 120;
    // BatchObject reads mesh and material, so pending texture changes below the root have to be
    // built first.
    if (const auto textures = tmManager::Instance()) {
        const auto renders = root.GetComponentsInChildren<tmIRebuildable>();
        textures->Flush({renders.begin(), renders.end()});
    }

    auto parts = root.GetComponentsInChildren<tmBatchObject>();
    std::erase_if(parts, [](const tmBatchObject* part) { return part->BatchingType() != tmBatchingType::Static; });
    std::vector<tmBatchedInstance*> instances;
    for (tmBatchObject* part : parts) {
        tmBatchedInstance* instance = part->BatchInstance() ? nullptr : BatchObject(*part, &root.GetTransform());
        // Many parts can share a batch, which must be named and baked only once.
        if (instance && std::ranges::find(instances, instance) == instances.end()) instances.push_back(instance);
    }
    // The meshes have to be combined while the parts still exist, before the baking and destroying
    // below.
    Flush(std::numeric_limits<int>::max());

    std::set<std::string> usedNames;
    for (tmBatchedInstance* instance : instances) {
        Mesh& mesh = *instance->GetMesh();
        // For a root Town and a material Stone, Town_batch_Batch_Town_Stone shrinks to
        // Town_Town_Stone, with the skinned mark still behind it.
        mesh.name =
            Replaced(Replaced(root.Name() + "_" + mesh.name, "_Batch", ""), "_batch", "").substr(0, MaxNameLength);
        // One root and material can fill several batches, so a repeated name gets its vertex
        // count: 500 vertices add _500.
        if (!usedNames.insert(mesh.name).second) mesh.name += "_" + ToText(mesh.VertexCount());
        instance->Bake();
    }
    // Whole objects go, along with anything else on them, not just their tmBatchObject.
    for (const tmBatchObject* part : parts) Destroy(part->GetObject());
    Resources::UnloadUnused();
}

void tmBatchingManager::Unbatch(const SceneObject& root) {
    // The emptied batches stay in the scene, and their former parts are free to join a batch
    // again.
    for (tmBatchedInstance* instance : root.GetComponentsInChildren<tmBatchedInstance>()) instance->Clear();
}

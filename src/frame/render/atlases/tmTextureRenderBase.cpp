/*
 * Turns a source mesh and material into shared ones that point into an atlas. Changes are
 * collected as bits in modifiedFlag, and the first one queues the renderer with the manager;
 * Rebuild then handles the material and the geometry and clears their bits. Each slot finds its
 * collection from a GUID when it is first needed. Holding a collection is a separate step, paired
 * between RetainCollections and ReleaseCollections.
 */
#include "frame/render/atlases/tmTextureRenderBase.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "frame/app/CustomDebug.h"
#include "frame/render/atlases/tmUtility.h"
#include "frame/util/MaterialExtension.h"

REGISTER(tmTextureRenderBase)

namespace {

constexpr int GeometryFlags =
    tmTextureRenderBase::ModifiedMesh | tmTextureRenderBase::ModifiedUV1 | tmTextureRenderBase::ModifiedUV2;

}  // namespace

void tmTextureRenderBase::Awake() {
    SetModifiedFlag(GeometryFlags | ModifiedMaterial);
}

void tmTextureRenderBase::SetModifiedFlag(int flags) {
    const auto manager = tmManager::Instance();
    // Only the step from zero queues the renderer, so one with pending bits is not queued again.
    // The flags given here replace the old ones.
    if (manager && flags != 0 && modifiedFlag == 0) manager->RegisterModifiedRender(*this);
    modifiedFlag = flags;
}

void tmTextureRenderBase::Rebuild() {
    UpdateMaterial();
    BuildMesh();
}

void tmTextureRenderBase::Reset() {
    if (!mesh) SetMesh(RenderSharedMesh());
}

void tmTextureRenderBase::SetMesh(std::shared_ptr<Mesh> value) {
    // std::exchange returns the previous mesh, so setting the same one again changes no flag.
    // value is copied in, not moved, and remains usable for the comparison.
    if (std::exchange(mesh, value) != value) AddModifiedFlags(ModifiedMesh);
}

void tmTextureRenderBase::SetMaterial(std::shared_ptr<Material> value) {
    if (std::exchange(material, value) == value) return;
    // Set directly, without queueing, because the next line applies the change at once.
    modifiedFlag |= ModifiedMaterial;
    UpdateMaterial();
}

std::string tmTextureRenderBase::MainTextureName() {
    const tmTextureDefenition* texture = MainTextureDefenition();
    return texture ? texture->textureName : "";
}

void tmTextureRenderBase::SetMainTextureName(std::string_view textureName) {
    const Collection* collection = MainTexCollection();
    const tmTextureDefenition* texture = collection ? collection->GetTextureDefenitionByName(textureName) : nullptr;
    if (!texture) return CustomDebug::LogError("{} has no texture named {}", GetObject().Name(), textureName);
    // Slots store the GUID, so a name is only a way to find it in the current collection.
    SetMainTextureID(texture->textureGuid);
}

const std::shared_ptr<Mesh>& tmTextureRenderBase::SharedMesh() {
    if (!sharedMesh) {
        // BuildMesh does nothing without a geometry bit. The result can still be null, for
        // instance when there is no manager or no main texture.
        modifiedFlag |= ModifiedMesh;
        BuildMesh();
    }
    return sharedMesh;
}

const std::shared_ptr<Material>& tmTextureRenderBase::SharedMaterial() {
    if (!sharedMaterial) {
        modifiedFlag |= ModifiedMaterial;
        UpdateMaterial();
    }
    return sharedMaterial;
}

void tmTextureRenderBase::UpdateMaterial() {
    if (!(modifiedFlag & ModifiedMaterial)) return;
    if (const auto manager = tmManager::Instance(); manager && material) {
        // The source would otherwise keep the unpacked textures in memory.
        material->texture = nullptr;
        MaterialExtension::SetLightmapTexture(*material, nullptr);
        sharedMaterial = manager->GetSharedMaterial(*material, MainTexCollection(), LightmapCollection(), Variant());
        RequireRenderer().SetSharedMaterial(sharedMaterial);
    }
    // Cleared even if no copy could be made; SharedMaterial sets the bit again when it finds none.
    modifiedFlag &= ~ModifiedMaterial;
}

void tmTextureRenderBase::BuildMesh() {
    const auto manager = tmManager::Instance();
    if (manager && mesh && (modifiedFlag & GeometryFlags) && !MainTextureID().empty() && MainTextureDefenition()) {
        sharedMesh = manager->MeshInstance(mesh, *MainTextureDefenition(), LightmapTextureDefenition(), false);
        // Other kinds of renderer, which take no mesh this way, are passed over.
        if (auto* renderer = dynamic_cast<MeshRenderer*>(&RequireRenderer())) renderer->SetSharedMesh(sharedMesh);
    }
    modifiedFlag &= ~GeometryFlags;
}

void tmTextureRenderBase::RetainCollections() {
    for (Slot* slot : {&mainTex, &lightmap}) {
        // retained keeps its own references, so the release reaches the collections that were
        // added even if a slot has changed since. Two slots with one collection add this renderer
        // twice, but it counts once and the second Remove has no effect.
        if (Resolve(*slot)) retained.emplace_back(slot->collection)->Add(*this);
    }
    AddModifiedFlags(ModifiedMaterial);
}

void tmTextureRenderBase::ReleaseCollections() {
    // The list is emptied first, so a second call releases nothing.
    for (const auto& collection : std::exchange(retained, {})) collection->Remove(*this);
}

std::shared_ptr<Mesh> tmTextureRenderBase::RenderSharedMesh() const {
    const auto* renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->SharedMesh() : nullptr;
}

tmTextureRenderBase::Collection* tmTextureRenderBase::Resolve(Slot& slot) {
    const auto manager = tmManager::Instance();
    if (manager && !slot.collection && !slot.collectionGUID.empty()) {
        // The slot's address selects the platform, so callers must pass the member itself: a copy
        // of mainTex would be looked up as a lightmap.
        slot.collection = &slot == &mainTex ? manager->GetMainTexPlatformCollection(slot.collectionGUID)
                                            : manager->GetLightmapPlatformCollection(slot.collectionGUID);
        if (slot.collection) AddModifiedFlags(ModifiedMaterial);
    }
    return slot.collection.get();
}

const tmTextureDefenition* tmTextureRenderBase::DefenitionOf(Slot& slot) {
    return Resolve(slot) ? slot.collection->GetTextureDefenitionByID(slot.textureID) : nullptr;
}

void tmTextureRenderBase::SetCollectionGUID(Slot& slot, const std::string& guid) {
    if (slot.collectionGUID == guid) return;
    slot.collectionGUID = guid;
    // Resolve skips a slot that has a collection, so the old one must go before the new GUID is
    // looked up.
    slot.collection = nullptr;
    Resolve(slot);
    AddModifiedFlags(ModifiedMaterial);
}

void tmTextureRenderBase::SetCollection(Slot& slot, std::shared_ptr<Collection> collection) {
    if (std::exchange(slot.collection, collection) == collection) return;
    // A null collection leaves the GUID in place, from which the next Resolve can find the
    // collection again.
    if (collection) slot.collectionGUID = tmUtility::PlatformlessPath(collection->collectionGuid);
    AddModifiedFlags(ModifiedMaterial);
}

void tmTextureRenderBase::SetTextureID(Slot& slot, const std::string& id, int uvFlag) {
    // uvFlag adds the geometry bit of the slot's coordinates, since another texture lies elsewhere
    // in the atlas and the mesh must be mapped to it.
    if (std::exchange(slot.textureID, id) != id) AddModifiedFlags(ModifiedMaterial | uvFlag);
}

Renderer& tmTextureRenderBase::RequireRenderer() {
    if (auto* renderer = GetComponent<Renderer>()) return *renderer;
    // Bone weights mark a skinned mesh, which decides the kind of renderer to add when the object
    // has none.
    if (mesh && !mesh->boneWeights.empty()) return GetObject().AddComponent<SkinnedMeshRenderer>();
    return GetObject().AddComponent<MeshRenderer>();
}

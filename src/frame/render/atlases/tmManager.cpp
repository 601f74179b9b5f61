/*
 * Caches collections, material copies and remapped meshes, so that renderers with equal inputs
 * share one result. A renderer asks for its collection by GUID, then for a material and a mesh
 * that fit the atlas. Collections report here when their atlas arrives or is about to go, and the
 * material copies are switched to match. Changed renderers wait in a queue that LateUpdate works
 * off by rebuilding them.
 */
#include "frame/render/atlases/tmManager.h"

#include "frame/render/atlases/tmResourceCollectionLink.h"
#include "frame/render/atlases/tmSettings.h"
#include "frame/render/atlases/tmUtility.h"
#include "frame/util/MaterialExtension.h"

REGISTER(tmManager)

namespace {

void Preload(const std::vector<tmUtility::Link>& links) {
    for (const tmUtility::Link& link : links) {
        if (!link || !link->collection) continue;
        link->collection->LoadTexture();
        CustomDebug::Log("Texture preload for {}", link->collection->name);
    }
}

void MoveInto(const Rect& area, std::vector<Vector2>& coordinates) {
    // Maps the unit square onto the area: with a minimum of 0.5 and a size of 0.25, a coordinate
    // of 0.4 becomes 0.5 + 0.4 * 0.25 = 0.6. A second pass would shrink the result again, so each
    // mesh may be moved only once.
    for (Vector2& uv : coordinates) uv = area.Min() + uv * area.Size();
}

}  // namespace

void tmManager::Awake() {
    SingletonBehaviour::Awake();
    tmSettings& settings = tmSettings::Instance();
    if (settings.isAtlasesPreloadEnabled) Preload(tmUtility::GetAllResourceLinks(settings.CurrentPlatform()));
}

void tmManager::PreloadAtlases(std::span<const std::string> linkNames) {
    Preload(tmUtility::GetAllResourceLinksFor(tmSettings::Instance().CurrentPlatform(), linkNames));
}

std::shared_ptr<tmManager::Collection> tmManager::GetPlatformCollection(const std::string& collectionGuid,
                                                                        const tmPlatform& platform) {
    const std::string key = tmUtility::PathForPlatform(collectionGuid, platform);
    if (const auto found = collectionMap.find(key); found != collectionMap.end()) return found->second;
    const tmUtility::Link link = tmUtility::ResourceLinkByGUID(key);
    // A missing link is not remembered, so the next call looks for it again.
    return link ? collectionMap[key] = link->collection : nullptr;
}

std::shared_ptr<tmManager::Collection> tmManager::GetPlatformCollectionWithFallback(const std::string& collectionGuid,
                                                                                    const tmPlatform& platform) {
    if (auto collection = GetPlatformCollection(collectionGuid, platform)) return collection;
    // The first platform in list order that has the collection wins, so the result may have
    // another resolution than the one asked for.
    for (const tmPlatform& other : tmSettings::allPlatfrorms()) {
        if (auto collection = GetPlatformCollection(collectionGuid, other)) return collection;
    }
    return nullptr;
}

std::shared_ptr<tmManager::Collection> tmManager::GetMainTexPlatformCollection(const std::string& collectionGuid) {
    return GetPlatformCollectionWithFallback(collectionGuid, tmSettings::Instance().CurrentPlatform());
}

std::shared_ptr<tmManager::Collection> tmManager::GetLightmapPlatformCollection(const std::string& collectionGuid) {
    return GetPlatformCollectionWithFallback(collectionGuid, tmSettings::Instance().LightmapPlatform());
}

std::shared_ptr<Material> tmManager::GetSharedMaterial(const Material& source, const Collection* main,
                                                       const Collection* lightmap,
                                                       const std::optional<MaterialVariant>& variant) {
    // The variant's area and queue belong to the key, because they are written into the copy: two
    // effects that show different parts of one atlas need two materials.
    MaterialKey key{source.InstanceId(), main ? main->InstanceId() : 0, lightmap ? lightmap->InstanceId() : 0,
                    std::nullopt};
    if (variant) {
        const Rect& area = variant->textureArea;
        std::get<3>(key).emplace(area.x, area.y, area.width, area.height, variant->renderQueue);
    }
    // A miss inserts a null entry, and the reference lets the code below fill that same entry.
    std::shared_ptr<Material>& copy = materialMap[key];
    if (copy) return copy;

    copy = source.Copy();
    copy->name = source.name + "_" + (main ? main->name : "") + (lightmap ? lightmap->name : "");
    if (variant) {
        copy->textureOffset = variant->textureArea.Min();
        copy->textureScale = variant->textureArea.Size();
        copy->renderQueue = variant->renderQueue;
    }
    if (main) {
        // The atlas may still be null while it loads. Listing the copy under the collection's id
        // is what lets TextureLoadedForCollection set the texture later.
        copy->texture = main->GetAtlas();
        mainTextureMap[main->InstanceId()].push_back(copy);
    }
    if (lightmap) {
        MaterialExtension::SetLightmapTexture(*copy, lightmap->GetAtlas());
        lightmapMap[lightmap->InstanceId()].push_back(copy);
    }
    return copy;
}

void tmManager::TextureLoadedForCollection(const Collection& collection) {
    for (const auto& material : mainTextureMap[collection.InstanceId()]) material->texture = collection.GetAtlas();
    for (const auto& material : lightmapMap[collection.InstanceId()]) {
        MaterialExtension::SetLightmapTexture(*material, collection.GetAtlas());
    }
}

// Finds the copies by comparing their textures with the atlas, so the collection must still hold
// it during this call.
void tmManager::TextureWillUnloadForCollection(const Collection& collection) {
    for (const auto& [key, material] : materialMap) {
        if (material->texture == collection.GetAtlas()) material->texture = nullptr;
        if (MaterialExtension::GetLightmapTexture(*material) == collection.GetAtlas()) {
            MaterialExtension::SetLightmapTexture(*material, nullptr);
        }
    }
}

std::shared_ptr<Mesh> tmManager::MeshInstance(const std::shared_ptr<Mesh>& source, const tmTextureDefenition& main,
                                              const tmTextureDefenition* lightmap, bool makeNoLongerReadable) {
    // Held weakly, so a mesh lives only as long as something else uses it. Once it is gone, lock
    // gives null and the mesh is prepared anew.
    std::weak_ptr<Mesh>& known =
        meshMap[{source->InstanceId(), main.textureGuid, lightmap ? lightmap->textureGuid : ""}];
    if (auto mesh = known.lock()) return mesh;

    const bool isKept = std::ranges::find(keepImMemoryMeshes, source) != keepImMemoryMeshes.end();
    if (!isKept) {
        const std::string names = main.textureName + (lightmap ? lightmap->textureName : "");
        // emplace leaves an existing entry alone, so a second rewrite of the same source is logged
        // with both sets of texture names.
        const auto [earlier, isFirst] = destroyedMeshes.emplace(source->InstanceId(), names);
        if (!isFirst) CustomDebug::LogError("duplicate : {}  {} vs {}", source->name, names, earlier->second);
    }
    if (!source->isReadable) CustomDebug::LogError("NOT READABLE = {}", source->name);

    // A kept mesh is copied, so the source retains its own coordinates for the next texture.
    const std::shared_ptr<Mesh> mesh = isKept ? source->Copy() : source;
    mesh->name += "_" + main.textureName;
    RemapUV(*mesh, main, lightmap);
    // Has to follow RemapUV, which skips a mesh that is not readable.
    if (makeNoLongerReadable) mesh->isReadable = false;
    known = mesh;
    return mesh;
}

void tmManager::RemapUV(Mesh& mesh, const tmTextureDefenition& main, const tmTextureDefenition* lightmap) {
    if (!tmSettings::Instance().rebuildMesh || !mesh.isReadable) return;
    MoveInto(main.CorrectedUv(), mesh.uv);
    if (lightmap) MoveInto(lightmap->CorrectedUv(), mesh.uv2);
}

// Takes its list by value because Flush() passes modifiedRenders itself, which the erase below and
// any renderer queued during a rebuild would change under the loop.
void tmManager::Flush(std::vector<Ref<tmIRebuildable>> renders) {
    for (const Ref<tmIRebuildable>& render : renders) {
        if (render) render->Rebuild();
        // Erasing after the rebuild removes repeated entries of this renderer as well, including
        // one added while it was rebuilding.
        std::erase(modifiedRenders, render);
    }
}

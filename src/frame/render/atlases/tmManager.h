#pragma once

#include <map>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "frame/app/SingletonBehaviour.h"
#include "frame/render/atlases/tmTextureCollectionPlatform.h"

class tmIRebuildable {
public:
    virtual ~tmIRebuildable() = default;
    virtual void Rebuild() = 0;
};

/// What the texture renderers share: the collections, the material copies that show their atlases, the meshes that
/// point into them, and the queue of renderers to rebuild, which is worked off late in each frame.
class tmManager final : public SingletonBehaviour<tmManager> {
public:
    using Collection = tmTextureCollectionPlatform;

    /// Settings that are baked into a material copy.
    struct MaterialVariant {
        Rect textureArea;
        int renderQueue = 0;
    };

    /// Never makes one.
    static Ref<tmManager> Instance() { return InstanceIfExist(); }

    /// Each gives null when there is no such collection.
    std::shared_ptr<Collection> GetPlatformCollection(const std::string& collectionGuid, const tmPlatform& platform);
    std::shared_ptr<Collection> GetPlatformCollectionWithFallback(const std::string& collectionGuid,
                                                                  const tmPlatform& platform);
    std::shared_ptr<Collection> GetMainTexPlatformCollection(const std::string& collectionGuid);
    std::shared_ptr<Collection> GetLightmapPlatformCollection(const std::string& collectionGuid);
    void PreloadAtlases(std::span<const std::string> linkNames);

    /// The one copy of `source` for these collections, either of which may be null. It follows their atlases as they
    /// are loaded and unloaded.
    std::shared_ptr<Material> GetSharedMaterial(const Material& source, const Collection* main,
                                                const Collection* lightmap,
                                                const std::optional<MaterialVariant>& variant = std::nullopt);
    void TextureLoadedForCollection(const Collection& collection);
    void TextureWillUnloadForCollection(const Collection& collection);
    void ClearMaterials() { materialMap.clear(); }

    /// The mesh with its coordinates moved into the atlases. That is the source itself, rewritten, unless it is listed
    /// in keepImMemoryMeshes: list every mesh that is used with more than one texture.
    std::shared_ptr<Mesh> MeshInstance(const std::shared_ptr<Mesh>& source, const tmTextureDefenition& main,
                                       const tmTextureDefenition* lightmap, bool makeNoLongerReadable);
    static void RemapUV(Mesh& mesh, const tmTextureDefenition& main, const tmTextureDefenition* lightmap);
    void Clear() { meshMap.clear(); }

    void RegisterModifiedRender(tmIRebuildable& render) { modifiedRenders.push_back(render); }
    void Flush() { Flush(modifiedRenders); }
    /// Rebuilds these, queued or not.
    void Flush(std::vector<Ref<tmIRebuildable>> renders);

private:
    // Instance ids, with 0 for none.
    using MaterialKey = std::tuple<int, int, int, std::optional<std::tuple<float, float, float, float, int>>>;
    using MeshKey = std::tuple<int, std::string, std::string>;
    using MaterialsByCollection = std::map<int, std::vector<std::shared_ptr<Material>>>;

    void Awake() override;
    void LateUpdate() override { Flush(); }

    std::vector<std::shared_ptr<Mesh>> keepImMemoryMeshes;

    std::vector<Ref<tmIRebuildable>> modifiedRenders;
    std::map<std::string, std::shared_ptr<Collection>> collectionMap;  ///< By GUID and postfix.
    std::map<MaterialKey, std::shared_ptr<Material>> materialMap;
    MaterialsByCollection mainTextureMap;
    MaterialsByCollection lightmapMap;
    std::map<MeshKey, std::weak_ptr<Mesh>> meshMap;
    std::map<int, std::string> destroyedMeshes;  ///< The textures for which each source has been rewritten.

    COMPONENT(tmManager, Component, keepImMemoryMeshes)
};

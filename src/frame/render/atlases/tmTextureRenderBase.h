#pragma once

#include "engine/render/MeshRenderer.h"
#include "frame/render/atlases/tmManager.h"

/// Makes the renderer on its object show one texture out of an atlas: it gives it a shared copy of the material and a
/// mesh whose coordinates point into the atlas. Changes wait for the tmManager's next flush, and without that manager
/// nothing changes.
class tmTextureRenderBase : public Component, public tmIRebuildable {
public:
    using Collection = tmTextureCollectionPlatform;

    enum ModifiedFlags { ModifiedMesh = 1, ModifiedMaterial = 2, ModifiedUV1 = 4, ModifiedUV2 = 8 };

    /// Names a texture in a collection.
    struct Slot {
        std::string collectionGUID;  ///< Without a platform's postfix.
        std::string textureID;
        std::shared_ptr<Collection> collection{};  ///< Found on first use.

        RECORD(Slot, collectionGUID, textureID)
    };

    int ModifiedFlag() const { return modifiedFlag; }
    /// Queues the renderer with its first flag.
    void SetModifiedFlag(int flags);
    void Rebuild() override;
    /// For an editor that adds the component: takes the renderer's mesh, unless it has one.
    void Reset();

    // The sources.
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> value);
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    /// Acts at once.
    void SetMaterial(std::shared_ptr<Material> value);

    // Naming another collection neither holds it nor lets go of the old one.
    const std::string& MainTexCollectionGUID() const { return mainTex.collectionGUID; }
    void SetMainTexCollectionGUID(const std::string& guid) { SetCollectionGUID(mainTex, guid); }
    const std::string& LightmapCollectionGUID() const { return lightmap.collectionGUID; }
    void SetLightmapCollectionGUID(const std::string& guid) { SetCollectionGUID(lightmap, guid); }
    Collection* MainTexCollection() { return Resolve(mainTex); }
    void SetMainTexCollection(std::shared_ptr<Collection> value) { SetCollection(mainTex, std::move(value)); }
    Collection* LightmapCollection() { return Resolve(lightmap); }
    void SetLightmapCollection(std::shared_ptr<Collection> value) { SetCollection(lightmap, std::move(value)); }

    const std::string& MainTextureID() const { return mainTex.textureID; }
    void SetMainTextureID(const std::string& id) { SetTextureID(mainTex, id, ModifiedUV1); }
    const std::string& LightmapTextureID() const { return lightmap.textureID; }
    void SetLightmapTextureID(const std::string& id) { SetTextureID(lightmap, id, ModifiedUV2); }
    const tmTextureDefenition* MainTextureDefenition() { return DefenitionOf(mainTex); }
    const tmTextureDefenition* LightmapTextureDefenition() { return DefenitionOf(lightmap); }
    std::string MainTextureName();
    /// An unknown name is logged and changes nothing.
    void SetMainTextureName(std::string_view textureName);

    // What has been built from the sources; asking builds what is missing.
    const std::shared_ptr<Mesh>& SharedMesh();
    const std::shared_ptr<Material>& SharedMaterial();

protected:
    void Awake() override;
    virtual std::optional<tmManager::MaterialVariant> Variant() { return std::nullopt; }

    void UpdateMaterial();
    void BuildMesh();
    void RetainCollections();
    void ReleaseCollections();
    std::shared_ptr<Mesh> RenderSharedMesh() const;

private:
    void AddModifiedFlags(int flags) { SetModifiedFlag(modifiedFlag | flags); }
    Collection* Resolve(Slot& slot);
    const tmTextureDefenition* DefenitionOf(Slot& slot);
    void SetCollectionGUID(Slot& slot, const std::string& guid);
    void SetCollection(Slot& slot, std::shared_ptr<Collection> collection);
    void SetTextureID(Slot& slot, const std::string& id, int uvFlag);
    /// Adds one that suits the mesh when the object has none.
    Renderer& RequireRenderer();

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Slot mainTex;
    Slot lightmap;

    std::shared_ptr<Mesh> sharedMesh;
    std::shared_ptr<Material> sharedMaterial;
    std::vector<std::shared_ptr<Collection>> retained;
    int modifiedFlag = 0;

    COMPONENT(tmTextureRenderBase, Component, mesh, material, mainTex, lightmap)
};

#pragma once

#include <set>

#include "engine/render/Texture.h"
#include "engine/scene/RunningRoutine.h"
#include "frame/render/atlases/tmTextureCollection.h"

/// A texture collection in one resolution. Its atlas is loaded when the first renderer holds it, and unloaded a frame
/// after the last has let go, so that switching a renderer off and on again costs nothing.
class tmTextureCollectionPlatform final : public tmTextureCollectionBase {
public:
    /// A renderer counts once, however often it is added.
    void Add(const Object& render);
    void Remove(const Object& render);
    int RetainCount() const { return static_cast<int>(renderRefs.size()); }

    /// Null while it is not loaded.
    const std::shared_ptr<Texture>& GetAtlas() const { return atlas; }
    void LoadTexture();
    void UnloadTexture();

    tmPlatform platform;
    std::string atlasAssetGUID;
    std::string assetPath;  ///< Among the resources, or below the streaming folder "tmAtlases".

private:
    std::string AtlasPath() const;
    void TextureDidLoaded(std::shared_ptr<Texture> texture);
    void UnloadIfUnused();

    std::shared_ptr<Texture> atlas;
    Ref<RunningRoutine> unloading;
    std::set<int> renderRefs;  ///< Instance ids.

    FIELDS(tmTextureCollectionPlatform, tmTextureCollectionBase, platform, atlasAssetGUID, assetPath)
};

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "frame/render/atlases/tmPlatform.h"
#include "frame/render/textures/TextureFormat.h"

/// One source texture's place in an atlas.
struct tmTextureDefenition {
    std::string textureName;
    std::string textureGuid;  ///< By which renderers name it.
    std::string assetGuid;
    std::uint64_t originalTimestamp = 0;
    std::uint64_t platformTimestamp = 0;
    Rect uv;
    Rect offset;  ///< A correction to `uv`.

    Rect CorrectedUv() const { return Rect::Around(uv.Center() + offset.Center(), uv.Size() + offset.Size()); }

    RECORD(tmTextureDefenition, textureName, textureGuid, assetGuid, originalTimestamp, platformTimestamp, uv, offset)
};

struct tmAtlasImportSettings {
    int border = 0;
    bool generateMipMaps = false;
    TextureFormat format = TextureFormat::RGBA32;

    RECORD(tmAtlasImportSettings, border, generateMipMaps, format)
};

/// The list of the textures that are packed into one atlas.
class tmTextureCollectionBase : public Object {
public:
    /// Null when there is none.
    const tmTextureDefenition* GetTextureDefenitionByID(std::string_view textureID) const;
    const tmTextureDefenition* GetTextureDefenitionByName(std::string_view textureName) const;

    std::string name;
    std::vector<tmTextureDefenition> textureDefenitions;
    std::string assetGuid;
    std::string collectionGuid;
    tmAtlasImportSettings importSettings;
    float forcedScale = -1;
    bool useStreamingAssets = false;  ///< Otherwise the atlas is a resource.

    FIELDS(tmTextureCollectionBase, Object, name, textureDefenitions, assetGuid, collectionGuid, importSettings,
           forcedScale, useStreamingAssets)
};

struct tmTextureCollectionPlatformRef {
    std::string collectionName;
    std::string collectionGuid;
    std::string assetnGuid;
    tmPlatform platform;

    RECORD(tmTextureCollectionPlatformRef, collectionName, collectionGuid, assetnGuid, platform)
};

/// The master from which a packing tool makes the variants. The game only ever loads those.
class tmTextureCollection final : public tmTextureCollectionBase {
public:
    std::vector<tmTextureCollectionPlatformRef> platforms;

    FIELDS(tmTextureCollection, tmTextureCollectionBase, platforms)
};

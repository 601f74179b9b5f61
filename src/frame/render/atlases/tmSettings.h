#pragma once

#include "frame/app/ScriptableSingleton.h"
#include "frame/render/atlases/tmPlatform.h"

/// The switches of the texture collections and of mesh batching.
class tmSettings final : public ScriptableSingleton<tmSettings> {
public:
    static constexpr std::string_view ResourceFolder = "tmResources";
    static constexpr std::string_view ResourceLinkPrefix = "tm";
    static constexpr bool ForceStaticGeometry = true;

    /// Null when there is none.
    static const tmPlatform* GetPlatformWithName(std::string_view name);
    static const std::vector<tmPlatform>& allPlatfrorms() { return Instance().texturePlatforms; }

    /// Of main textures: full HD unless the file names another.
    const tmPlatform& CurrentPlatform();
    /// Of lightmaps: by the screen's height unless the file names one.
    const tmPlatform& LightmapPlatform();

    std::vector<tmPlatform> texturePlatforms = DefaultPlatforms();  ///< In the order in which they stand in for others.
    tmPlatform targetPlatform;
    tmPlatform defaultPlatform;
    bool rebuildMesh = false;  ///< Whether texture coordinates are moved into the atlas.
    bool batching = false;
    bool isImmediateTextureLoadEnabled = false;
    bool isAtlasesPreloadEnabled = false;
    bool isAtlasesUnloadEnabled = true;

private:
    static std::vector<tmPlatform> DefaultPlatforms();

    tmPlatform currentPlatform;
    tmPlatform lightmapPlatform;

    FIELDS(tmSettings, Object, texturePlatforms, currentPlatform, lightmapPlatform, targetPlatform, defaultPlatform,
           rebuildMesh, batching, isImmediateTextureLoadEnabled, isAtlasesPreloadEnabled, isAtlasesUnloadEnabled)
};

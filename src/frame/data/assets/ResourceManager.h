#pragma once

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "frame/app/SingletonBehaviour.h"
#include "frame/data/assets/AssetLinkResource.h"

/// Finds listed sounds and textures by their file names, and counts their users.
class ResourceManager final : public SingletonBehaviour<ResourceManager> {
public:
    template <class T>
    using Table = std::map<std::string, AssetLinkResource<T>>;

    /// Null for a name that is not listed.
    AssetLinkResource<AudioClip>* GetAudioAsset(const std::string& key);
    AssetLinkResource<Texture>* GetTextureAsset(const std::string& key);

    const Table<AudioClip>& CachedAudioClipsLinks() const { return cachedAudioClipsLinks; }
    const Table<Texture>& CachedTexturesLinks() const { return cachedTexturesLinks; }

private:
    void Awake() override;

    std::vector<AssetLink<AudioClip>> audioClipsLinks;
    std::vector<AssetLink<Texture>> texturesLinks;

    Table<AudioClip> cachedAudioClipsLinks;
    Table<Texture> cachedTexturesLinks;

    COMPONENT(ResourceManager, Component, audioClipsLinks, texturesLinks)
};

/*
 * Turns the two listed vectors of links into tables keyed by asset name when the component awakes,
 * and looks users' keys up there. The counts of users live in the table entries, so callers get
 * pointers into the table and not copies.
 */
#include "frame/data/assets/ResourceManager.h"

REGISTER(ResourceManager)

namespace {

template <class T>
void FillResourceDictionary(ResourceManager::Table<T>& table, const std::vector<AssetLink<T>>& links) {
    table.clear();
    for (const AssetLink<T>& link : links) {
        // The first link of a name stays, and later ones are only logged.
        if (!table.emplace(link.Name(), link).second) Log::Info(" link with name {} already exist ", link.Name());
    }
}

template <class T>
AssetLinkResource<T>* Find(ResourceManager::Table<T>& table, const std::string& key) {
    // The pointer stays valid until the table is cleared, which Awake does.
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

void ResourceManager::Awake() {
    SingletonBehaviour::Awake();
    FillResourceDictionary(cachedAudioClipsLinks, audioClipsLinks);
    FillResourceDictionary(cachedTexturesLinks, texturesLinks);
}

AssetLinkResource<AudioClip>* ResourceManager::GetAudioAsset(const std::string& key) {
    return Find(cachedAudioClipsLinks, key);
}

AssetLinkResource<Texture>* ResourceManager::GetTextureAsset(const std::string& key) {
    return Find(cachedTexturesLinks, key);
}

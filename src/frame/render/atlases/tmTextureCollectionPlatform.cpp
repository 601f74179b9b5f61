/*
 * Ties the life of an atlas to a set of renderer ids. The first id in starts the load; the last
 * one out schedules an unload, which checks the set again a frame later. The manager is told of
 * both events, so that the shared materials take up or drop the texture.
 */
#include "frame/render/atlases/tmTextureCollectionPlatform.h"

#include "frame/data/AsyncOperationExtension.h"
#include "frame/render/atlases/tmManager.h"
#include "frame/render/atlases/tmSettings.h"
#include "frame/render/textures/TextureCache.h"
#include "frame/util/PathUtils.h"

REGISTER(tmTextureCollectionPlatform)

void tmTextureCollectionPlatform::Add(const Object& render) {
    if (renderRefs.insert(render.InstanceId()).second && RetainCount() == 1) LoadTexture();
}

void tmTextureCollectionPlatform::Remove(const Object& render) {
    if (renderRefs.erase(render.InstanceId()) > 0 && RetainCount() == 0) UnloadTexture();
}

void tmTextureCollectionPlatform::LoadTexture() {
    // Comes before the early return: a preload with no renderers would otherwise lose its atlas to
    // an unload that is still pending.
    AsyncOperationExtension::StopRoutine(unloading);
    if (atlas) return;

    const auto source = useStreamingAssets ? TextureDataSource::StreamingAssets : TextureDataSource::Resources;
    // Binds by position, so the names must follow the member order of tmAtlasImportSettings.
    const auto& [border, mipmaps, format] = importSettings;
    if (tmSettings::Instance().isImmediateTextureLoadEnabled) {
        TextureDidLoaded(TextureCache::LoadTexture(AtlasPath(), source, format, mipmaps));
    } else {
        TextureCache::LoadTextureAsync(AtlasPath(), source, format, mipmaps,
                                       Bind(this, &tmTextureCollectionPlatform::TextureDidLoaded));
    }
}

void tmTextureCollectionPlatform::UnloadTexture() {
    if (!tmSettings::Instance().isAtlasesUnloadEnabled || !atlas) return;
    unloading = AsyncOperationExtension::CallInNextFrame(Bind(this, &tmTextureCollectionPlatform::UnloadIfUnused));
}

std::string tmTextureCollectionPlatform::AtlasPath() const {
    return useStreamingAssets ? PathUtils::GetStreamingAssetsFile("tmAtlases/" + assetPath) : assetPath;
}

void tmTextureCollectionPlatform::TextureDidLoaded(std::shared_ptr<Texture> texture) {
    atlas = std::move(texture);
    // The manager reads GetAtlas, so the new texture has to be stored first.
    if (const auto manager = tmManager::Instance()) manager->TextureLoadedForCollection(*this);
}

void tmTextureCollectionPlatform::UnloadIfUnused() {
    if (!atlas || RetainCount() > 0) return;
    // Must precede the reset of atlas, by which the manager recognises the materials to clear.
    if (const auto manager = tmManager::Instance()) manager->TextureWillUnloadForCollection(*this);
    atlas = nullptr;
    TextureCache::UnloadTexture(AtlasPath());
}

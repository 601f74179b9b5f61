/*
 * Passes each request for a path to the one provider that the map holds for it. The first request
 * makes the provider, and later ones share its texture and its loading state. Unloading empties a
 * provider but leaves it in the map, so a reference from GetProviderForPath stays valid.
 */
#include "frame/render/textures/TextureCache.h"

#include "engine/core/Text.h"
#include "frame/render/textures/TextureProviders.h"
#include "gui/toolkit/vx2dSystem.h"

namespace TextureCache {
namespace {

std::map<std::string, std::unique_ptr<TextureProvider>> providers;

std::unique_ptr<TextureProvider> MakeProvider(const std::string& path, TextureDataSource source) {
    if (source == TextureDataSource::WWW) return std::make_unique<TextureProviderWWW>(path);
    if (source == TextureDataSource::Resources) return std::make_unique<TextureProviderResources>(path);
    // Whatever is neither WWW nor Resources, StreamingAssets included, is read as a file.
    return std::make_unique<TextureProviderStream>(path);
}

}  // namespace

TextureProvider& GetProviderForPath(const std::string& path, TextureDataSource source) {
    std::unique_ptr<TextureProvider>& provider = providers[path];
    if (!provider) provider = MakeProvider(path, source);
    return *provider;
}

std::shared_ptr<Texture> LoadTexture(const std::string& path, TextureDataSource source, TextureFormat format,
                                     bool mipmaps) {
    return GetProviderForPath(path, source).Load(format, mipmaps);
}

void LoadTextureAsync(const std::string& path, TextureDataSource source, TextureFormat format, bool mipmaps,
                      const TextureProvider::TextureCallback& callback) {
    GetProviderForPath(path, source).LoadAsync(format, mipmaps, callback);
}

void UnloadTexture(const std::string& path) {
    // Looked up with find, as a subscript would leave a null provider behind for the loops below
    // to dereference.
    if (const auto found = providers.find(path); found != providers.end()) found->second->UnloadTexture();
}

void UnloadTexture(const Texture& texture) {
    // The scan goes on after a match, so that each path that holds this texture lets go of it.
    for (const auto& [path, provider] : providers) {
        if (provider->GetTexture().get() == &texture) provider->UnloadTexture();
    }
}

bool HasIncompleteDownloads() {
    return std::ranges::any_of(providers, [](const auto& entry) { return entry.second->InProgress(); });
}

std::string PlatformPath(std::string_view path) {
    return Replaced(path, "2x", vx2dSystem::CurrentPlatform());
}

}  // namespace TextureCache

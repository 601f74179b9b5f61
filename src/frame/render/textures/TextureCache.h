#pragma once

#include "frame/render/textures/TextureProvider.h"

enum class TextureDataSource { WWW = 1, Resources = 2, StreamingAssets = 3 };

/// Keeps one TextureProvider for each path, for the whole run. A path stays with the source first asked for.
namespace TextureCache {

TextureProvider& GetProviderForPath(const std::string& path, TextureDataSource source);

std::shared_ptr<Texture> LoadTexture(const std::string& path, TextureDataSource source, TextureFormat format,
                                     bool mipmaps);
void LoadTextureAsync(const std::string& path, TextureDataSource source, TextureFormat format, bool mipmaps,
                      const TextureProvider::TextureCallback& callback);
void UnloadTexture(const std::string& path);
void UnloadTexture(const Texture& texture);
bool HasIncompleteDownloads();

/// The path with "2x" replaced by the name of the resolution that the GUI runs in.
std::string PlatformPath(std::string_view path);

}  // namespace TextureCache

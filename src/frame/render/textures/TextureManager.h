#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "frame/render/textures/ITextureLoader.h"

/// Makes textures from picture files among the streaming assets, through the platform's own loader if one has been
/// registered. A load never gives null: a small black texture stands in for a picture that cannot be read.
namespace TextureManager {

/// Takes over from the previous loader. Null is ignored.
void RegisterLoader(std::shared_ptr<ITextureLoader> newLoader);

std::shared_ptr<Texture> LoadTexture(const std::string& imagePath, bool doMipMaps);
/// Gives a texture at once, of the given size unless the loader knows better. Its pixels may arrive later.
std::shared_ptr<Texture> LoadTextureAsync(const std::string& imagePath, bool doMipMaps, int preloadWidth,
                                          int preloadHeight);
/// Stops waiting for its pixels and releases the loader's copy. The texture itself lasts while it is held.
void UnloadTexture(const std::shared_ptr<Texture>& texture);

/// Any file on this machine, for tools. Null when it cannot be read.
std::shared_ptr<Texture> LoadTextureEditor(const std::string& imagePath, bool doMipMaps);

}  // namespace TextureManager

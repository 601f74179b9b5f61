/*
 * Gives out black textures and fills them with pixels from a registered ITextureLoader, or opens
 * the streaming file itself when there is none. An asynchronous load enters the loader's
 * placeholder in both maps. OnTextureLoad later notes the pixels, on whatever thread it is called,
 * and TakeArrivals moves them into the texture at the start of a frame. UnloadTexture ends the
 * wait and hands the loader's copy back. A loader is set up by the first load after
 * RegisterLoader, not by the registration.
 */
#include "frame/render/textures/TextureManager.h"

#include <mutex>

#include "engine/net/Http.h"
#include "engine/scene/FrameLoop.h"
#include "frame/app/CustomDebug.h"
#include "frame/data/assets/AssetStreaming.h"
#include "frame/util/PathUtils.h"

namespace TextureManager {
namespace {

using NativeTexture = ITextureLoader::NativeTexture;

std::shared_ptr<ITextureLoader> externalLoader;
// True only between the Init and the Deinit of the current loader.
bool initialized = false;
/// The loader's copy of each texture that it made, by the texture's instance id.
std::map<int, NativeTexture> nativeTextures;

struct Arrival {
    // Weak, so that waiting does not keep alive a texture that its holders have dropped.
    std::weak_ptr<Texture> texture;
    NativeTexture pixels = nullptr;  ///< Null while the loader is still at work.
};

// Guards loadingTextures, which the loader's callbacks may reach from other threads.
std::mutex loadingMutex;
std::map<NativeTexture, Arrival> loadingTextures;

void OnTextureLoad(NativeTexture textureID, NativeTexture newTexture) {
    const std::scoped_lock lock(loadingMutex);
    // No entry is left once the texture has been unloaded, and the answer is then ignored.
    if (const auto found = loadingTextures.find(textureID); found != loadingTextures.end())
        found->second.pixels = newTexture;
}

// The texture stays black, and nativeTextures keeps the placeholder until UnloadTexture releases
// it.
void OnTextureFail(NativeTexture textureID, NativeTexture) {
    const std::scoped_lock lock(loadingMutex);
    loadingTextures.erase(textureID);
}

/// Textures may only change on the main thread, so pixels wait here for the next frame.
void TakeArrivals() {
    const std::scoped_lock lock(loadingMutex);
    std::erase_if(loadingTextures, [](const auto& entry) {
        const auto& [weakTexture, pixels] = entry.second;
        if (const auto texture = weakTexture.lock(); texture && pixels) {
            texture->SetPixels(*pixels);
            nativeTextures[texture->InstanceId()] = pixels;
        }
        // An entry goes once its pixels have come, even if its texture is dead; without pixels it
        // waits for a later frame.
        return pixels != nullptr;
    });
}

void Initialize() {
    // Without a loader the exchange is not reached, so one that is registered later still gets its
    // Init.
    if (!externalLoader || std::exchange(initialized, true)) return;
    externalLoader->Init(OnTextureLoad, OnTextureFail);
    // Removed first, so that a second loader does not subscribe it twice.
    FrameLoop::OnFrameStart.Remove(&TakeArrivals);
    FrameLoop::OnFrameStart.Add(&TakeArrivals);
}

std::shared_ptr<Texture> BlackTexture(bool doMipMaps, int width = 4, int height = 4) {
    // A size of 0 by 0 becomes 1 by 1.
    auto texture = std::make_shared<Texture>(Image(std::max(width, 1), std::max(height, 1), {0, 0, 0, 255}));
    texture->SetSampling({.wrap = WrapMode::Clamp, .mipmaps = doMipMaps});
    return texture;
}

/// The pixels go from the file straight to the GPU when they are first drawn, so that they are never held twice.
std::shared_ptr<Texture> OpenStreamingFile(const std::string& imagePath, bool doMipMaps) {
    constexpr std::string_view Scheme = "file://";
    const std::string path = AssetStreaming(imagePath).StreamingAssetPath();
    const auto texture = Texture::FromFile(path.substr(path.starts_with(Scheme) ? Scheme.size() : 0));
    if (!texture) return BlackTexture(doMipMaps);
    texture->SetSampling({.wrap = WrapMode::Clamp, .mipmaps = doMipMaps});
    return texture;
}

}  // namespace

void RegisterLoader(std::shared_ptr<ITextureLoader> newLoader) {
    if (!newLoader) return;
    // The flag can only be true once a loader has been set, so the pointer is not null here. A
    // loader that was never used gets no Deinit.
    if (std::exchange(initialized, false)) externalLoader->Deinit();
    externalLoader = std::move(newLoader);

    // What the old loader handed out has gone with it.
    const std::scoped_lock lock(loadingMutex);
    loadingTextures.clear();
    nativeTextures.clear();
}

std::shared_ptr<Texture> LoadTexture(const std::string& imagePath, bool doMipMaps) {
    Initialize();
    if (!externalLoader) return OpenStreamingFile(imagePath, doMipMaps);
    const auto texture = BlackTexture(doMipMaps);
    if (externalLoader->GetInfo(imagePath).exist) {
        if (const NativeTexture pixels = externalLoader->LoadTexture(imagePath, doMipMaps)) {
            texture->SetPixels(*pixels);
            nativeTextures[texture->InstanceId()] = pixels;
        }
    }
    return texture;
}

std::shared_ptr<Texture> LoadTextureAsync(const std::string& imagePath, bool doMipMaps, int preloadWidth,
                                          int preloadHeight) {
    Initialize();
    if (!externalLoader) {
        const auto texture = BlackTexture(doMipMaps, preloadWidth, preloadHeight);
        AssetStreaming(imagePath).GetWWWAsync([waiting = std::weak_ptr(texture)](const Asset::Request& file) {
            if (const auto alive = waiting.lock(); alive && file) alive->LoadImage(file->response.body);
        });
        return texture;
    }

    const TextureInfo info = externalLoader->GetInfo(imagePath);
    // Held across the call, so that the completion cannot overtake the entry that it looks for.
    const std::scoped_lock lock(loadingMutex);
    const NativeTexture placeholder = info.exist ? externalLoader->LoadTextureAsync(imagePath, doMipMaps) : nullptr;
    if (!placeholder) return BlackTexture(doMipMaps);
    const auto texture = BlackTexture(doMipMaps, info.width, info.height);
    nativeTextures[texture->InstanceId()] = placeholder;
    loadingTextures[placeholder] = {texture};
    return texture;
}

void UnloadTexture(const std::shared_ptr<Texture>& texture) {
    if (!texture) return;
    // Runs before the lock, since it takes the same mutex, and before the extract, so that pixels
    // that have arrived replace the placeholder and are what gets released.
    TakeArrivals();
    const auto native = nativeTextures.extract(texture->InstanceId());
    // Empty for a texture that no loader made, such as one opened from a streaming file.
    if (!native) return;
    const std::scoped_lock lock(loadingMutex);
    loadingTextures.erase(native.mapped());
    externalLoader->ReleaseTexture(native.mapped());
}

std::shared_ptr<Texture> LoadTextureEditor(const std::string& imagePath, bool doMipMaps) {
    const auto file = Http::Get(PathUtils::AppendWWWFilePrefix(imagePath));
    if (!file->response.IsSuccess()) {
        CustomDebug::LogError("File <{}> does not exist", imagePath);
        CustomDebug::LogError("Image bytes is null");
        return nullptr;
    }
    const auto texture = BlackTexture(doMipMaps);
    // A file that was read may still not be a picture; that gives null here, not a black texture.
    if (texture->LoadImage(file->response.body)) return texture;
    CustomDebug::LogError("Can't load image");
    return nullptr;
}

}  // namespace TextureManager

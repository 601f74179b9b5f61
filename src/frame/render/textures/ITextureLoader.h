#pragma once

#include <functional>
#include <string>

class Image;

struct TextureInfo {
    bool exist = false;
    int width = 0;
    int height = 0;
};

/// A picture decoder of the platform's own. It owns the pixels that it hands out until they are released.
class ITextureLoader {
public:
    using NativeTexture = const Image*;
    /// May be called on any thread, but not inside LoadTextureAsync.
    using Completion = std::function<void(NativeTexture textureID, NativeTexture newTexture)>;

    virtual ~ITextureLoader() = default;

    virtual void Init(Completion callbackLoad, Completion callbackFail) = 0;
    virtual TextureInfo GetInfo(const std::string& imagePath) = 0;
    /// Null on failure.
    virtual NativeTexture LoadTexture(const std::string& imagePath, bool doMipMaps) = 0;
    /// Gives a placeholder, by which the completion later names the load.
    virtual NativeTexture LoadTextureAsync(const std::string& imagePath, bool doMipMaps) = 0;
    virtual void ReleaseTexture(NativeTexture texture) = 0;
    virtual void Deinit() = 0;
};

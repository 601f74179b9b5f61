#pragma once

#include <map>

#include "engine/render/Texture.h"
#include "frame/app/SingletonBehaviour.h"
#include "frame/render/textures/TextureFormat.h"

/// Reads picture files into clamped textures with premultiplied alpha. It is shaped for a native decoder that answers
/// later; on the desktop there is none, and every read is done before its call returns.
class TextureHelper final : public SingletonBehaviour<TextureHelper> {
public:
    using TextureCallback = Callback<std::shared_ptr<Texture>>;

    /// The formats as a native decoder numbers them.
    enum class Format { Format_RGBA32 = 0, Format_RGB16 = 8, Format_A8 = 16 };

    /// Makes one at the root of the scene whenever there is none.
    static Ref<TextureHelper> Instance();
    static Format TextureFormatToInternal(TextureFormat format);

    /// Null when the file cannot be read.
    std::shared_ptr<Texture> LoadImageToTexture(const std::string& imagePath, bool doMipMaps,
                                                TextureFormat curFormat) const;
    /// Gives the key by which the load can be cancelled: empty when it is over already.
    std::string LoadImageToTextureAsync(const std::string& imagePath, const TextureCallback& callback, bool doMipMaps,
                                        TextureFormat curFormat) const;
    void CancelLoadAsync(const std::string& loadKey) { requests.erase(loadKey); }
    /// Only a native decoder's textures need this; the others go with their last holder.
    void UnloadTexture(const std::shared_ptr<Texture>&) const {}

    /// Takes a native decoder's answer, as JSON.
    void Native_AsyncLoadCallback(std::string_view loadResult) const;

private:
    std::map<std::string, TextureCallback> requests;  ///< By load key.

    COMPONENT(TextureHelper, Component)
};

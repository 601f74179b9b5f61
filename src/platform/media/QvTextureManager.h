#pragma once

#include "frame/render/textures/ITextureLoader.h"

/// The phone's native picture decoder. This platform has none, so the loader finds nothing and is never registered.
class QvTextureManager final {
public:
    class QvTextureLoader final : public ITextureLoader {
    public:
        void Init(Completion onLoad, Completion onFail) override {
            callbackLoad = std::move(onLoad);
            callbackFail = std::move(onFail);
        }
        TextureInfo GetInfo(const std::string& /*imagePath*/) override { return {}; }
        NativeTexture LoadTexture(const std::string& /*imagePath*/, bool /*doMipMaps*/) override { return nullptr; }
        NativeTexture LoadTextureAsync(const std::string& /*imagePath*/, bool /*doMipMaps*/) override {
            return nullptr;
        }
        void ReleaseTexture(NativeTexture /*texture*/) override {}
        void Deinit() override { Init({}, {}); }

        // What a native decoder calls.
        static void OnTextureLoad(NativeTexture textureID, NativeTexture handle) {
            if (callbackLoad) callbackLoad(textureID, handle);
        }
        static void OnTextureFail(NativeTexture textureID, NativeTexture handle) {
            if (callbackFail) callbackFail(textureID, handle);
        }

    private:
        static inline Completion callbackLoad;
        static inline Completion callbackFail;
    };

    /// Where a platform with a decoder registers its loader.
    static void RuntimeInitialize() {}
};

#pragma once

/// A TextureProvider for each kind of source.

#include "engine/scene/RunningRoutine.h"
#include "frame/render/textures/TextureProvider.h"

class TextureProviderResources final : public TextureProvider {
public:
    using TextureProvider::TextureProvider;

private:
    std::shared_ptr<Texture> Fetch(TextureFormat format, bool mipmaps) override;
    void StartFetch(TextureFormat format, bool mipmaps) override;
    void CancelFetch() override;
    void Release(std::shared_ptr<Texture> released) override;

    Ref<RunningRoutine> loading;
};

/// The only one to which format and mipmaps matter.
class TextureProviderStream final : public TextureProvider {
public:
    using TextureProvider::TextureProvider;

private:
    std::shared_ptr<Texture> Fetch(TextureFormat format, bool mipmaps) override;
    void StartFetch(TextureFormat format, bool mipmaps) override;
    void CancelFetch() override;
    void Release(std::shared_ptr<Texture> released) override;

    std::string loadingKey;
};

class TextureProviderWWW final : public TextureProvider {
public:
    using TextureProvider::TextureProvider;

    /// Gives only what has been downloaded already, and leaves a download running.
    std::shared_ptr<Texture> Load(TextureFormat format, bool mipmaps) override;

private:
    std::shared_ptr<Texture> Fetch(TextureFormat, bool) override { return GetTexture(); }
    void StartFetch(TextureFormat format, bool mipmaps) override;
    void CancelFetch() override;

    Ref<RunningRoutine> loading;
};

#pragma once

#include "engine/render/Texture.h"
#include "frame/app/CallbackCache.h"
#include "frame/render/textures/TextureFormat.h"

enum class TextureState { NotLoaded, Loading, Loaded };

/// Loads the texture at one path once, however many ask for it. A subclass knows one kind of source.
class TextureProvider {
public:
    using TextureCallback = Callback<std::shared_ptr<Texture>>;

    explicit TextureProvider(std::string initialUrl) : url(std::move(initialUrl)) {}
    TextureProvider(const TextureProvider&) = delete;
    virtual ~TextureProvider() = default;

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    bool InProgress() const { return state == TextureState::Loading; }
    bool IsLoaded() const { return state == TextureState::Loaded; }

    /// Cancels a load in progress, whose callbacks are then never called. Null on failure.
    virtual std::shared_ptr<Texture> Load(TextureFormat format, bool mipmaps);
    /// Calls back, with null on failure, at once if the texture is loaded.
    void LoadAsync(TextureFormat format, bool mipmaps, const TextureCallback& callback);
    /// Cancels a load in progress too.
    void UnloadTexture();

protected:
    virtual std::shared_ptr<Texture> Fetch(TextureFormat format, bool mipmaps) = 0;
    /// Must lead to Complete, unless it is cancelled.
    virtual void StartFetch(TextureFormat format, bool mipmaps) = 0;
    virtual void CancelFetch() = 0;
    /// Lets the source forget a texture that the provider no longer holds.
    virtual void Release(std::shared_ptr<Texture>) {}

    void Complete(std::shared_ptr<Texture> result);

    const std::string url;

private:
    void StopLoading();
    void Hold(std::shared_ptr<Texture> result);

    std::shared_ptr<Texture> texture;
    TextureState state = TextureState::NotLoaded;
    CallbackCache<std::shared_ptr<Texture>> callbacks;
};

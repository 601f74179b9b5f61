/*
 * Runs the state of one texture: LoadAsync queues callers and starts a fetch, Complete stores the
 * result and calls them, and Load or UnloadTexture cancels what is still under way.
 */
#include "frame/render/textures/TextureProvider.h"

std::shared_ptr<Texture> TextureProvider::Load(TextureFormat format, bool mipmaps) {
    StopLoading();
    if (!IsLoaded()) Hold(Fetch(format, mipmaps));
    return texture;
}

void TextureProvider::LoadAsync(TextureFormat format, bool mipmaps, const TextureCallback& callback) {
    if (IsLoaded()) return callback(texture);
    if (callback) callbacks.AddCallback(url, callback);
    // The state changes before StartFetch, which may run Complete inside the call. A second caller
    // finds Loading and only waits.
    if (std::exchange(state, TextureState::Loading) == TextureState::NotLoaded) StartFetch(format, mipmaps);
}

void TextureProvider::UnloadTexture() {
    StopLoading();
    state = TextureState::NotLoaded;
    if (texture) Release(std::exchange(texture, nullptr));
}

void TextureProvider::Complete(std::shared_ptr<Texture> result) {
    Hold(result);
    if (!callbacks.Call(url, result)) UnloadTexture();
}

// Leaves the state at Loading, so the caller must set it next.
void TextureProvider::StopLoading() {
    if (!InProgress()) return;
    CancelFetch();
    callbacks.RemoveAll(url);
}

void TextureProvider::Hold(std::shared_ptr<Texture> result) {
    texture = std::move(result);
    state = texture ? TextureState::Loaded : TextureState::NotLoaded;
}

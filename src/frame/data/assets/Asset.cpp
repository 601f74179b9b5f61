/*
 * Sorts an asset by the folder in its path and loads it by one of two ways: open for a resource,
 * an Http request for a streaming asset. The result is kept in state, which the getters read once
 * loading has been tried. The plain getters go through Load and the async ones through WhenLoaded.
 */
#include "frame/data/assets/Asset.h"

#include "engine/net/Http.h"
#include "engine/scene/Resources.h"
#include "frame/app/CustomDebug.h"
#include "frame/data/AsyncOperationExtension.h"
#include "frame/util/PathUtils.h"

namespace {

constexpr std::string_view RESOURCE_FOLDER = "Resources/";
constexpr std::string_view STREAMING_ASSETS_FOLDER = "StreamingAssets/";

// Gives what follows the first occurrence of the folder: "Assets/Resources/UI/Icon.png" gives
// "UI/Icon.png" for "Resources/". Nullopt means that the folder is absent, unlike an empty rest.
std::optional<std::string_view> After(std::string_view folder, std::string_view path) {
    const std::size_t position = path.find(folder);
    return position == path.npos ? std::nullopt : std::optional(path.substr(position + folder.size()));
}

}  // namespace

AssetPaths AssetPaths::Of(std::string fullPath) {
    const std::string stem = PathUtils::RemovePathExtention(fullPath);
    const auto resource = After(RESOURCE_FOLDER, fullPath);
    const auto streamed = After(STREAMING_ASSETS_FOLDER, fullPath);
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole stem becomes the
    // name.
    return {fullPath, stem.substr(stem.rfind('/') + 1), resource ? PathUtils::RemovePathExtention(*resource) : "",
            streamed ? PathUtils::GetStreamingAssetsFile(*streamed) : ""};
}

std::string Asset::CachedWWWStreamingAssetPath() const {
    return IsStreamingAsset() ? PathUtils::AppendWWWJARPrefix(PathUtils::AppendWWWFilePrefix(StreamingAssetPath()))
                              : "";
}

void Asset::Load() const {
    if (IsLoaded()) return;
    if (IsResource()) {
        state->loadedAsset = open(ResourcePath());
    } else if (IsStreamingAsset()) {
        state->TakeRequest(Http::Get(CachedWWWStreamingAssetPath()));
    }
}

void Asset::LoadAsync(Callback<> callback) const {
    if (IsLoaded()) return;
    if (IsResource()) {
        // The callback captures state and open themselves, not this, so it does not reach back
        // through the Asset object when it runs a frame later.
        AsyncOperationExtension::CallInNextFrame([state = state, open = open, callback] {
            state->loadedAsset = open(state->paths->resourcePath);
            callback();
        });
    } else if (IsStreamingAsset()) {
        const Request request = Http::Get(CachedWWWStreamingAssetPath());
        AsyncOperationExtension::StartRoutine(request, [state = state, request, callback] {
            state->TakeRequest(request);
            callback();
        });
    }
}

void Asset::Unload() const {
    // The pointer is emptied as it is handed over, so state no longer holds the asset while
    // Resources unloads it.
    Resources::Unload(std::exchange(state->loadedAsset, nullptr));
    state->loadedWWW = nullptr;
}

Asset::Request Asset::GetWWW() const {
    Load();
    return state->loadedWWW;
}

void Asset::GetWWWAsync(Callback<Request> callback) const {
    WhenLoaded([state = state, callback] { callback(state->loadedWWW); });
}

std::shared_ptr<void> Asset::GetUntyped() const {
    Load();
    return state->loadedAsset;
}

void Asset::GetUntypedAsync(Callback<std::shared_ptr<void>> callback) const {
    WhenLoaded([state = state, callback] { callback(state->loadedAsset); });
}

void Asset::WhenLoaded(Callback<> callback) const {
    // LoadAsync returns without calling back when the asset is loaded, so that case is answered
    // here, at once and within the caller's own call.
    IsLoaded() ? callback() : LoadAsync(callback);
}

const AssetPaths& Asset::Paths() const {
    if (!state->paths) state->paths = FindPaths();
    return *state->paths;
}

void Asset::State::TakeRequest(const Request& request) {
    // A failed request is logged and not kept, leaving loadedWWW as it was. LoadAsync calls back
    // all the same, so a callback given to GetWWWAsync must be ready for null.
    if (!request->response.IsSuccess()) return CustomDebug::Log("AssetLink Error WWW :: {}", request->response.error);
    loadedWWW = request;
}

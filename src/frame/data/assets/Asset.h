#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Callback.h"

struct HttpCall;

/// Where an asset lies. It is a resource, a streaming file, or neither, and then it never loads.
struct AssetPaths {
    /// From a path such as "Assets/Resources/sound/jump.ogg" or "Assets/StreamingAssets/music/theme.ogg".
    static AssetPaths Of(std::string fullPath);

    std::string fullPath;
    std::string name;  ///< Without folders and extension.
    std::string resourcePath;
    std::string streamingAssetPath;
};

/// A file of the game's content that is loaded only when somebody needs it: a resource as an object, a streaming file
/// as the request that read it. Copies share what has been loaded.
class Asset {
public:
    using Request = std::shared_ptr<const HttpCall>;

    virtual ~Asset() = default;

    const std::string& FullPath() const { return Paths().fullPath; }
    const std::string& Name() const { return Paths().name; }
    const std::string& ResourcePath() const { return Paths().resourcePath; }
    const std::string& StreamingAssetPath() const { return Paths().streamingAssetPath; }
    /// The address from which a streaming file is requested.
    std::string CachedWWWStreamingAssetPath() const;
    bool IsResource() const { return !ResourcePath().empty(); }
    bool IsStreamingAsset() const { return !StreamingAssetPath().empty(); }

    bool IsLoaded() const { return state->loadedAsset || state->loadedWWW; }
    void Load() const;
    /// Does not call back when it is loaded already, nor when it is of neither kind.
    void LoadAsync(Callback<> callback) const;
    /// What was handed out stays valid for as long as it is held.
    void Unload() const;
    void Dispose() const { Unload(); }

    /// Null for a resource, and for a file that cannot be read.
    Request GetWWW() const;
    void GetWWWAsync(Callback<Request> callback) const;

protected:
    using Opener = std::shared_ptr<void> (*)(const std::string& resourcePath);

    explicit Asset(Opener initialOpen) : open(initialOpen) {}
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;

    /// Asked once, on first use.
    virtual AssetPaths FindPaths() const = 0;

    std::shared_ptr<void> GetUntyped() const;
    void GetUntypedAsync(Callback<std::shared_ptr<void>> callback) const;

private:
    struct State {
        std::optional<AssetPaths> paths;
        std::shared_ptr<void> loadedAsset;
        Request loadedWWW;

        void TakeRequest(const Request& request);
    };

    const AssetPaths& Paths() const;
    /// Calls back at once when it is loaded.
    void WhenLoaded(Callback<> callback) const;

    Opener open;
    std::shared_ptr<State> state = std::make_shared<State>();
};

#pragma once

#include "frame/data/assets/Asset.h"

/// A streaming file named by its path. One without "StreamingAssets/" is taken as the file's own path, as it stands.
class AssetStreaming final : public Asset {
public:
    explicit AssetStreaming(std::string initialFullPath) : Asset(nullptr), fullPath(std::move(initialFullPath)) {}

private:
    AssetPaths FindPaths() const override {
        AssetPaths paths = AssetPaths::Of(fullPath);
        if (paths.streamingAssetPath.empty()) paths.streamingAssetPath = fullPath;
        paths.resourcePath.clear();
        return paths;
    }

    std::string fullPath;
};

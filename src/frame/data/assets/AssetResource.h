#pragma once

#include "frame/data/assets/TypedAsset.h"

/// A resource named by its path. One without "Resources/" is taken as the resource's own path, as it stands.
template <class T = SceneObject>
class AssetResource final : public TypedAsset<T> {
public:
    explicit AssetResource(std::string fullPath) : fullPath(std::move(fullPath)) {}

private:
    AssetPaths FindPaths() const override {
        AssetPaths paths = AssetPaths::Of(fullPath);
        if (paths.resourcePath.empty()) paths.resourcePath = fullPath;
        paths.streamingAssetPath.clear();
        return paths;
    }

    std::string fullPath;
};

#pragma once

#include "frame/data/assets/GUIDMapper.h"
#include "frame/data/assets/TypedAsset.h"

/// Names an asset by its GUID without loading it, whether it is a resource or a streaming file.
/// In data: `guid:sound/effects/lick`, which the asset build checks and turns into the GUID.
template <class T = SceneObject>
class AssetLink final : public TypedAsset<T> {
public:
    AssetLink() = default;
    /// From a path such as "Assets/Resources/sound/jump.ogg", without a GUID.
    explicit AssetLink(std::string initialFullPath) : fullPath(std::move(initialFullPath)) {}

    const std::string& AssetGUID() const { return assetGUID; }

private:
    AssetPaths FindPaths() const override {
        return AssetPaths::Of(fullPath.empty() ? GUIDMapper::GUIDToAssetPath(assetGUID) : fullPath);
    }

    std::string assetGUID;
    std::string fullPath;

    RECORD(AssetLink, assetGUID, fullPath)
};

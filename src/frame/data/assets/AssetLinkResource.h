#pragma once

#include "frame/data/assets/AssetLink.h"

/// A link with a count of its users, which the last of them unloads.
template <class T>
class AssetLinkResource final {
public:
    explicit AssetLinkResource(AssetLink<T> initialLink) : link(std::move(initialLink)) {}

    /// Below 0 after more unloads than requests.
    int ReferenceCount() const { return referenceCount; }

    std::shared_ptr<T> GetAsset() {
        ++referenceCount;
        return link.GetAsset();
    }
    void GetAssetAsync(Callback<std::shared_ptr<T>> callback) {
        ++referenceCount;
        link.GetAssetAsync(std::move(callback));
    }
    void Unload() {
        if (--referenceCount <= 0) link.Unload();
    }
    void ForceUnload() {
        referenceCount = 0;
        link.Unload();
    }

private:
    AssetLink<T> link;
    int referenceCount = 0;
};

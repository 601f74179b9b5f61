#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "frame/data/assets/Asset.h"

/// An Asset whose resource is a T: a template when T is SceneObject, and otherwise whatever Resources can load.
template <class T>
class TypedAsset : public Asset {
public:
    /// Loads it if need be. Null for a streaming file, and when it cannot be loaded.
    std::shared_ptr<T> GetAsset() const { return std::static_pointer_cast<T>(GetUntyped()); }
    void GetAssetAsync(Callback<std::shared_ptr<T>> callback) const {
        GetUntypedAsync([callback](std::shared_ptr<void> asset) { callback(std::static_pointer_cast<T>(asset)); });
    }

    /// A new copy of a template; null when it cannot be loaded.
    SceneObject* GetInstance() const { return CopyOf(GetAsset()); }
    void GetInstanceAsync(Callback<SceneObject*> callback) const {
        GetAssetAsync([callback](std::shared_ptr<T> asset) { callback(CopyOf(asset)); });
    }

protected:
    TypedAsset() : Asset(&Open) {}

private:
    static std::shared_ptr<void> Open(const std::string& path) {
        if constexpr (std::same_as<T, SceneObject>) {
            // Templates last for the whole run, so the pointer owns nothing.
            return {std::shared_ptr<void>(), Templates::Load(path)};
        } else {
            return Resources::Load<T>(path);
        }
    }

    static SceneObject* CopyOf(const std::shared_ptr<T>& original) {
        return original ? &Instantiate(*original) : nullptr;
    }
};

#pragma once

#include <set>

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "gui/toolkit/SpriteGeometry.h"

struct Atlas;
struct SpriteCollectionRecipe;
struct vx2dColliderData;

using vx2dSpriteDefinition = Sprite;

/// The sprites of one atlas, numbered, and a count of who draws from them. In data it is the atlas's name.
/// Atlases named NAME@2x and NAME@4x are resolution variants of the collection NAME. A SpriteCollectionRecipe of that
/// name may add colliders, or bring pages of its own.
class vx2dSpriteCollectionData final : public Object {
public:
    /// Only raised in development builds.
    static inline Event<vx2dSpriteCollectionData&> OnSpriteCollectionInitialize, OnSpriteCollectionReset;

    static std::shared_ptr<vx2dSpriteCollectionData> Open(const std::string& name);
    /// Null for a sprite that is in no atlas.
    static std::shared_ptr<vx2dSpriteCollectionData> Of(const vx2dSpriteDefinition& sprite);

    /// The atlas of each variant, by platform; a collection without variants has one, under no name.
    using Variants = std::vector<std::pair<std::string, const Atlas*>>;
    vx2dSpriteCollectionData(std::string name, Variants variants, std::shared_ptr<const SpriteCollectionRecipe> recipe);

    const std::string& SpriteCollectionName() const { return spriteCollectionName; }
    /// The variant that is drawn, chosen on first use. Its pages are read when they are first seen.
    const Atlas& Inst();
    /// Frees the pages, and makes the next use choose the variant again.
    void ResetPlatformData();

    int Count();
    bool IsValidSpriteId(int id) { return id >= 0 && id < Count(); }
    int GetSpriteIdByName(std::string_view name, int defaultValue = -1);
    /// Null when there is none.
    std::shared_ptr<const vx2dSpriteDefinition> GetSpriteDefinition(int id);
    std::shared_ptr<const vx2dSpriteDefinition> GetSpriteDefinition(std::string_view name);
    std::shared_ptr<const vx2dSpriteDefinition> FirstValidDefinition() { return GetSpriteDefinition(0); }
    int FirstValidDefinitionIndex() { return Count() > 0 ? 0 : -1; }
    std::string GetNameForSpriteID(int id);
    /// Null for a sprite that has none.
    const vx2dColliderData* CollidersOf(const vx2dSpriteDefinition& sprite) const;
    vx2dSliceBorders GetSliceBordersForSrite(int id);

    /// A user counts once however often it is added.
    void AddRetainCount(const Component& user) { renderRefs.insert(user.InstanceId()); }
    void RemoveRetainCount(const Component& user) { renderRefs.erase(user.InstanceId()); }
    /// Those users, and the enabled skeletons that show its sprites. Walks the whole scene.
    int RetainCount() const;

private:
    const Atlas& ChooseVariant() const;

    std::string spriteCollectionName;
    Variants variants;
    std::shared_ptr<const SpriteCollectionRecipe> recipe;  ///< Usually null.
    std::shared_ptr<const Atlas> ownAtlas;                 ///< Loaded from the recipe.
    const Atlas* platformSpecificData = nullptr;
    std::set<int> renderRefs;
};

/// The same counting for callers that may have no collection.
namespace vx2dSpriteCollectionDataRetainCount {

inline void AddRetain(vx2dSpriteCollectionData* collection, const Component& sender) {
    if (collection) collection->AddRetainCount(sender);
}
inline void RemoveRetain(vx2dSpriteCollectionData* collection, const Component& sender) {
    if (collection) collection->RemoveRetainCount(sender);
}

}  // namespace vx2dSpriteCollectionDataRetainCount

/*
 * Finds the atlases that make up a named collection and settles on one of them when a sprite is
 * first asked for. Lookups by id or name go through Inst(), so after ResetPlatformData() the next
 * lookup chooses and loads again. Ids are positions in the chosen atlas's sprite list. Component
 * users are counted by registration, skeletons by a search of the scene.
 */
#include "gui/toolkit/vx2dSpriteCollectionData.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/Atlas.h"
#include "frame/app/CustomDebug.h"
#include "frame/render/textures/TextureManager.h"
#include "gui/toolkit/SpriteCollectionRecipe.h"
#include "gui/toolkit/vx2dSliceBordersCollector.h"
#include "gui/toolkit/vx2dSystem.h"

namespace {

constexpr char VariantMark = '@';

// "icons@2x" gives "icons". Without a mark, find returns npos and substr keeps the whole name.
std::string CollectionNameOf(const Sprite& sprite) {
    return sprite.collection.substr(0, sprite.collection.find(VariantMark));
}

// Searches the skeleton's own sprites, then those of the skeletons nested in its slots. A null
// skeleton ends the recursion.
bool DrawsFrom(const SkeletonData* skeleton, std::string_view collection) {
    const auto isMember = [&](const Sprite* sprite) { return sprite && CollectionNameOf(*sprite) == collection; };
    const auto nestsMember = [&](const SkeletonData::Slot& slot) { return DrawsFrom(slot.nested.get(), collection); };
    return skeleton &&
           (std::ranges::any_of(skeleton->sprites, isMember) || std::ranges::any_of(skeleton->slots, nestsMember));
}

}  // namespace

std::shared_ptr<vx2dSpriteCollectionData> vx2dSpriteCollectionData::Open(const std::string& name) {
    Variants variants;
    // The plain atlas goes in first, under an empty name. ChooseVariant() relies on this when it
    // falls back on the first entry.
    if (const Atlas* only = Atlas::Find(name)) variants.emplace_back("", only);
    for (const Atlas& atlas : Atlas::All()) {
        if (!atlas.name.starts_with(name + VariantMark)) continue;
        variants.emplace_back(atlas.name.substr(name.size() + 1), &atlas);
    }
    auto recipe = Resources::Named<SpriteCollectionRecipe>(name);
    // A collection without variants is only made when its recipe has pages, so ChooseVariant()
    // never meets an empty list.
    if (variants.empty() && !(recipe && recipe->HasPages())) return nullptr;
    return std::make_shared<vx2dSpriteCollectionData>(name, std::move(variants), std::move(recipe));
}

std::shared_ptr<vx2dSpriteCollectionData> vx2dSpriteCollectionData::Of(const vx2dSpriteDefinition& sprite) {
    return Resources::Load<vx2dSpriteCollectionData>(CollectionNameOf(sprite));
}

vx2dSpriteCollectionData::vx2dSpriteCollectionData(std::string name, Variants initialVariants,
                                                   std::shared_ptr<const SpriteCollectionRecipe> initialRecipe)
    : spriteCollectionName(std::move(name)), variants(std::move(initialVariants)), recipe(std::move(initialRecipe)) {}

const Atlas& vx2dSpriteCollectionData::Inst() {
    if (platformSpecificData) return *platformSpecificData;

    // Pages of the recipe take precedence over every variant.
    if (recipe && recipe->HasPages()) ownAtlas = std::make_shared<Atlas>(recipe->Load(spriteCollectionName));
    platformSpecificData = ownAtlas ? ownAtlas.get() : &ChooseVariant();
    // Raised after the pointer is set, so a listener that calls Inst() gets the atlas instead of
    // starting the choice again.
    if (CustomDebug::Enable()) OnSpriteCollectionInitialize(*this);
    return *platformSpecificData;
}

const Atlas& vx2dSpriteCollectionData::ChooseVariant() const {
    auto chosen = std::ranges::find(variants, vx2dSystem::CurrentPlatform(), &Variants::value_type::first);
    if (chosen == variants.end()) {
        chosen = variants.begin();
        // An unnamed atlas serves any platform, so only a fallback on a named variant is worth a
        // warning.
        if (!chosen->first.empty()) CustomDebug::LogWarning("failed to find platform by guid!");
    }
    return *chosen->second;
}

void vx2dSpriteCollectionData::ResetPlatformData() {
    if (CustomDebug::Enable()) OnSpriteCollectionReset(*this);
    if (!platformSpecificData) return;
    // The pointer is cleared first, but ownAtlas is released only after the loop, since the pages
    // being walked may belong to it.
    for (const std::shared_ptr<Material>& page : std::exchange(platformSpecificData, nullptr)->pages) {
        TextureManager::UnloadTexture(page->texture);
        page->texture->Evict();
    }
    ownAtlas = nullptr;
}

int vx2dSpriteCollectionData::RetainCount() const {
    // Skeletons belong to the engine, which cannot report to a collection, so they are looked for.
    const auto isUser = [this](const SkeletonAnimation* skeleton) {
        // Disabled skeletons do not count, even if their data names sprites of this collection.
        return skeleton->IsEnabled() && DrawsFrom(skeleton->Data().get(), spriteCollectionName);
    };
    return static_cast<int>(std::ssize(renderRefs) +
                            std::ranges::count_if(Scene::FindAll<SkeletonAnimation>(), isUser));
}

int vx2dSpriteCollectionData::Count() {
    return static_cast<int>(Inst().sprites.size());
}

int vx2dSpriteCollectionData::GetSpriteIdByName(std::string_view name, int defaultValue) {
    const auto& sprites = Inst().sprites;
    // A linear search, in which the first of several equal names wins. Callers that ask often do
    // better to keep the id.
    const auto found = std::ranges::find(sprites, name, &Sprite::name);
    return found == sprites.end() ? defaultValue : static_cast<int>(found - sprites.begin());
}

std::shared_ptr<const vx2dSpriteDefinition> vx2dSpriteCollectionData::GetSpriteDefinition(int id) {
    return IsValidSpriteId(id) ? Inst().sprites[id] : nullptr;
}

std::shared_ptr<const vx2dSpriteDefinition> vx2dSpriteCollectionData::GetSpriteDefinition(std::string_view name) {
    return GetSpriteDefinition(GetSpriteIdByName(name));
}

std::string vx2dSpriteCollectionData::GetNameForSpriteID(int id) {
    // An id out of range gives an empty name, not an error.
    return IsValidSpriteId(id) ? Inst().sprites[id]->name : std::string();
}

// Colliders are matched by sprite name, not by id. The pointer leads into the recipe, which this
// collection keeps alive.
const vx2dColliderData* vx2dSpriteCollectionData::CollidersOf(const vx2dSpriteDefinition& sprite) const {
    if (!recipe) return nullptr;
    const auto found = recipe->colliders.find(sprite.name);
    return found == recipe->colliders.end() ? nullptr : &found->second;
}

vx2dSliceBorders vx2dSpriteCollectionData::GetSliceBordersForSrite(int id) {
    // Sprite "star" of collection "icons" is looked up as "icons+star".
    return vx2dSliceBordersCollector::Instance().GetBordersForID(spriteCollectionName + "+" + GetNameForSpriteID(id));
}

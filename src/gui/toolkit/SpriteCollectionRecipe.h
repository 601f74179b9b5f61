#pragma once

#include <map>

#include "engine/render/Atlas.h"
#include "gui/toolkit/vx2dColliderData.h"

/// What data/collections/NAME.yaml says of a sprite collection: the colliders of its sprites and, for one that the
/// asset build does not pack, its pages and where each sprite lies on them.
struct SpriteCollectionRecipe final {
    static constexpr std::string_view Folder = "collections";

    struct Definition {
        std::string name;
        std::size_t materialId = 0;
        Rect region;          ///< In texels from the page's top left.
        Vector2 pivot{0.5f};  ///< A share of the region, from its bottom left.

        RECORD(Definition, name, materialId, region, pivot)
    };

    /// Null when the collection has no such file.
    static std::shared_ptr<SpriteCollectionRecipe> Open(const std::string& path);

    bool HasPages() const { return !pngTextures.empty() || !streamingTextures.empty(); }
    /// Loads the pages, or starts to. Throws for a page that is named but not there.
    Atlas Load(const std::string& name) const;

    std::vector<std::string> pngTextures;        ///< Resources, decoded at once.
    std::vector<std::string> streamingTextures;  ///< Or else streaming assets, loaded through the TextureManager.
    std::vector<int> widthTextures;              ///< Of each streamed page, needed before it has arrived.
    std::vector<int> heightTextures;
    std::vector<std::size_t> materialPngTextureId;  ///< The page of each material. Empty: one material, on page 0.
    FilterMode textureFilterMode = FilterMode::Bilinear;
    bool textureMipMaps = false;
    bool textureLoadAsync = false;
    std::vector<Definition> spriteDefinitions;
    std::map<std::string, vx2dColliderData> colliders;  ///< By sprite name.

    RECORD(SpriteCollectionRecipe, pngTextures, streamingTextures, widthTextures, heightTextures, materialPngTextureId,
           textureFilterMode, textureMipMaps, textureLoadAsync, spriteDefinitions, colliders)
};

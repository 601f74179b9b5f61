/*
 * Reads a sprite collection's recipe and builds an Atlas from it. Load first obtains the pages,
 * then makes a material for each page reference, then the sprites, which point to those materials
 * by index. Pages are either decoded on the spot or requested from the TextureManager, at once or
 * asynchronously.
 */
#include "gui/toolkit/SpriteCollectionRecipe.h"

#include "engine/scene/Scene.h"
#include "frame/render/textures/TextureManager.h"

namespace {

constexpr std::string_view InternalResourcePrefix = "vx2dInternal$.";
constexpr int UnknownSide = 4;

std::shared_ptr<Texture> DecodePage(const std::string& path) {
    std::optional<Image> image = Image::Decode(Resources::ReadBytes(path, ".png").value_or(""));
    if (!image) throw std::runtime_error(fmt::format("Cannot read the page '{}'", path));
    return std::make_shared<Texture>(std::move(*image));
}

std::shared_ptr<Texture> StreamPage(const SpriteCollectionRecipe& recipe, std::size_t index) {
    const std::string path = Resources::StreamingAssetsFolder() / recipe.streamingTextures[index];
    if (!recipe.textureLoadAsync) return TextureManager::LoadTexture(path, recipe.textureMipMaps);

    const std::size_t count = recipe.streamingTextures.size();
    // The sides are used only when both lists cover every page; otherwise each page gets
    // UnknownSide for both.
    const bool isSized = recipe.widthTextures.size() == count && recipe.heightTextures.size() == count;
    return TextureManager::LoadTextureAsync(path, recipe.textureMipMaps,
                                            isSized ? recipe.widthTextures[index] : UnknownSide,
                                            isSized ? recipe.heightTextures[index] : UnknownSide);
}

}  // namespace

std::shared_ptr<SpriteCollectionRecipe> SpriteCollectionRecipe::Open(const std::string& path) {
    const std::optional<Node> node = Resources::ReadNode(path);
    if (!node) return nullptr;
    auto recipe = std::make_shared<SpriteCollectionRecipe>();
    ReadValue(*node, *recipe);
    return recipe;
}

Atlas SpriteCollectionRecipe::Load(const std::string& name) const {
    // Resources win: if pngTextures has entries, the streamed list is ignored.
    std::vector<std::shared_ptr<Texture>> pages(pngTextures.empty() ? streamingTextures.size() : pngTextures.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i] = pngTextures.empty() ? StreamPage(*this, i) : DecodePage(pngTextures[i]);
        pages[i]->name = fmt::format("{}PNG_{}_{}", InternalResourcePrefix, name, i);
        pages[i]->SetSampling({.filter = textureFilterMode, .mipmaps = textureMipMaps});
    }

    Atlas atlas{.name = name};
    // Several materials may share a page. The checked `at` throws for an index with no page, which
    // includes the default page 0 when the recipe names no pages.
    for (const std::size_t page : materialPngTextureId.empty() ? std::vector<std::size_t>{0} : materialPngTextureId) {
        atlas.pages.push_back(std::make_shared<Material>(Shader::Straight, pages.at(page)));
    }
    for (const Definition& definition : spriteDefinitions) {
        const std::shared_ptr<Material>& material = atlas.pages.at(definition.materialId);
        const Rect& region = definition.region;
        // Puts the pivot at the origin: a region of 100 by 40 with pivot {0.5, 0.5} spans {-50,
        // -20} to {50, 20}.
        const Rect area = Rect::Between(-definition.pivot * region.Size(), (1.0f - definition.pivot) * region.Size());
        // Computed straight away, even if an asynchronous page is still loading, which is why
        // StreamPage passes the sides along.
        const Rect uv =
            material->texture->UvOf({ToInt(region.x), ToInt(region.y), ToInt(region.width), ToInt(region.height)});
        // The same rectangle serves as trimmed and untrimmed area, since nothing is trimmed off
        // these sprites.
        atlas.sprites.push_back(std::make_shared<Sprite>(Sprite{definition.name, name, material, area, area, uv}));
    }
    return atlas;
}

/*
 * Loads the sprite atlases under "art" from their text indexes, once, on the first call of All.
 * ReadAtlas goes through an index line by line, collecting pages and then sprites that refer to
 * them by number. Find searches that same list, so its pointers stay good until the program ends.
 */
#include "engine/render/Atlas.h"

#include <sstream>

#include "engine/render/BakedIndex.h"
#include "engine/scene/Resources.h"

namespace {

Atlas ReadAtlas(const std::string& path) {
    const std::filesystem::path index = *Resources::FindFile(path, ".atlas");
    Atlas atlas{.name = index.stem()};
    std::istringstream lines(Resources::ReadBytes(path, ".atlas").value_or(""));
    // Takes the leading word, then the rest of the line. Any word but "page" starts a sprite.
    for (std::string word, line; lines >> word && std::getline(lines, line);) {
        std::istringstream fields(line);
        if (word == "page") {
            // The asset build premultiplies pages.
            atlas.pages.push_back(ReadPage(fields, index, Shader::Straight, true));
            continue;
        }
        Sprite& sprite = *atlas.sprites.emplace_back(std::make_shared<Sprite>());
        std::size_t page = 0;
        PixelRect texels;
        fields >> sprite.name >> page >> texels >> sprite.untrimmed >> sprite.area;
        sprite.collection = atlas.name;
        // Throws unless the page's line came before this one.
        sprite.material = atlas.pages.at(page);
        sprite.uv = sprite.material->texture->UvOf(texels);
        // Borders are optional: with fewer than four numbers left, the sprite keeps its default.
        if (Sprite::Borders borders; fields >> borders.left >> borders.top >> borders.right >> borders.bottom) {
            sprite.borders = borders;
        }
    }
    return atlas;
}

}  // namespace

const std::vector<Atlas>& Atlas::All() {
    static const std::vector<Atlas> all = [] {
        std::vector<Atlas> atlases;
        for (const std::string& path : Resources::List("art", ".atlas")) {
            atlases.push_back(ReadAtlas(path));
        }
        return atlases;
    }();
    return all;
}

const Atlas* Atlas::Find(std::string_view name) {
    const auto found = std::ranges::find(All(), name, &Atlas::name);
    return found == All().end() ? nullptr : &*found;
}

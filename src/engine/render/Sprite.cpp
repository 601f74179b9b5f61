/*
 * Finds sprites by name in an index over the atlases, built at the first lookup, and wraps whole
 * textures as sprites outside that index.
 */
#include "engine/render/Sprite.h"

#include <unordered_map>

#include "engine/render/Atlas.h"

const Sprite* Sprite::Find(std::string_view name) {
    return Open(std::string(name)).get();
}

std::shared_ptr<Sprite> Sprite::Open(const std::string& name) {
    static const auto byName = [] {
        std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
        for (const Atlas& atlas : Atlas::All()) {
            for (const std::shared_ptr<Sprite>& sprite : atlas.sprites) sprites[sprite->name] = sprite;
        }
        return sprites;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

std::shared_ptr<Sprite> Sprite::FromTexture(const std::shared_ptr<Texture>& texture, Vector2 pivot) {
    const Vector2 size(texture->Width(), texture->Height());
    // Puts the pivot at the origin: with pivot (0.5, 0), a 64 by 32 texture spans x from -32 to 32
    // and y from 0 to 32.
    const Rect area = Rect::Between(-pivot * size, (1.0f - pivot) * size);
    return std::make_shared<Sprite>(
        Sprite{texture->name, {}, std::make_shared<Material>(Shader::Straight, texture), area, area, {0, 0, 1, 1}});
}

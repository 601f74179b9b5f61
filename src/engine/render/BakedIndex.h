#pragma once

/// What the baked indexes of atlases and of fonts have in common: lines of blank-separated fields, each led by a word.

#include <istream>

#include "engine/render/Material.h"

inline std::istream& operator>>(std::istream& fields, Rect& rect) {
    return fields >> rect.x >> rect.y >> rect.width >> rect.height;
}

inline std::istream& operator>>(std::istream& fields, PixelRect& rect) {
    return fields >> rect.x >> rect.y >> rect.width >> rect.height;
}

/// The material of a "page" line, whose file lies beside the index.
inline std::shared_ptr<Material> ReadPage(std::istream& fields, const std::filesystem::path& index, Shader shader,
                                          bool isPremultiplied = false) {
    std::string file;
    int width = 0, height = 0;
    fields >> file >> width >> height;
    auto material = std::make_shared<Material>(
        shader, std::make_shared<Texture>(index.parent_path() / file, width, height, isPremultiplied));
    material->name = material->texture->name;
    return material;
}

#pragma once

#include "engine/render/Sprite.h"

/// The sprites of one collection, a folder of data/art/, and the pages that they were packed on.
struct Atlas final {
    /// Reads every index on first use, but no page: those wait until they are drawn.
    static const std::vector<Atlas>& All();
    static const Atlas* Find(std::string_view name);

    std::string name;
    std::vector<std::shared_ptr<Material>> pages;
    std::vector<std::shared_ptr<Sprite>> sprites;  ///< In the order of their sheets.
};

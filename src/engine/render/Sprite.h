#pragma once

#include "engine/render/Material.h"

/// A picture in an atlas. Lengths are in the pixels of its sheet, around its pivot, with y up.
/// In data, a `std::shared_ptr<const Sprite>` is the sprite's name.
struct Sprite final {
    /// How far in from each side the stretching of a nine-slice begins.
    struct Borders {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    /// By its name, which is unique in the game; null when there is none. It lasts for the whole run.
    static const Sprite* Find(std::string_view name);
    static std::shared_ptr<Sprite> Open(const std::string& name);
    /// The whole texture, a pixel for each texel. The pivot is a share of its size from the bottom left.
    static std::shared_ptr<Sprite> FromTexture(const std::shared_ptr<Texture>& texture, Vector2 pivot = Vector2(0.5f));

    std::string name;
    std::string collection;
    std::shared_ptr<Material> material;  ///< Straight, and shared by all sprites of the atlas page.
    Rect untrimmed;                      ///< As drawn on the sheet.
    Rect area;                           ///< What is left after trimming the transparent border.
    Rect uv;                             ///< Of `area`.
    std::optional<Borders> borders;      ///< A sprite that has them is never trimmed.
};

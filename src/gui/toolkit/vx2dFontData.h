#pragma once

#include "engine/core/Node.h"
#include "engine/render/Font.h"

/// A label's font. In data it is the typeface's name (`title` has an outline, `body` has none), or a map with that as
/// its `typeface`. The typefaces are sharp at any size, so one variant serves every screen.
class vx2dFontData final {
public:
    vx2dFontData() = default;
    /// Empty for an unknown name.
    explicit vx2dFontData(std::string_view typefaceName) : typeface(Typeface::Named(typefaceName)) {}

    /// Such as "title data".
    std::string Name() const { return typeface.name + " data"; }
    /// Null when empty.
    const Font* Inst() const { return typeface.font.get(); }

    bool operator==(const vx2dFontData&) const = default;

    bool isPacked = false;  ///< The label's own colours do not tint it.
    bool premultipliedAlpha = false;
    bool textureGradients = false;  ///< Gives the mesh a second set of coordinates, into a texture of gradients.
    std::shared_ptr<Texture> gradientTexture;  ///< Upright stripes, each shading a glyph from top to bottom.
    int gradientCount = 1;
    Vector3 resultMeshCustomOffset{0};

private:
    struct Typeface {
        static Typeface Named(std::string_view name);
        void Read(const Node& node);
        bool operator==(const Typeface&) const = default;

        std::string name;
        std::shared_ptr<const Font> font;
    };

    Typeface typeface;

    RECORD(vx2dFontData, typeface, isPacked, premultipliedAlpha, textureGradients, gradientTexture, gradientCount,
           resultMeshCustomOffset)
};

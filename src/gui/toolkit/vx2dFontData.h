#pragma once

#include "engine/core/Node.h"
#include "engine/render/Font.h"

/// A label's font. In data it is the font's name: `title` has an outline, `body` has none. The fonts are sharp at any
/// size, so one variant serves every screen.
class vx2dFontData final {
public:
    vx2dFontData() = default;
    /// Empty for an unknown name.
    explicit vx2dFontData(std::string_view typeface);

    /// Such as "title data".
    const std::string& Name() const { return name; }
    /// Null when empty.
    const Font* Inst() const { return font.get(); }
    bool operator==(const vx2dFontData&) const = default;

    void Read(const Node& node);

private:
    std::string name;
    std::shared_ptr<const Font> font;
};

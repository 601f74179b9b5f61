#include "gui/toolkit/vx2dFontData.h"

#include "engine/scene/Resources.h"

vx2dFontData::vx2dFontData(std::string_view typeface)
    : name(fmt::format("{} data", typeface)), font(Resources::Named<Font>(typeface)) {}

void vx2dFontData::Read(const Node& node) {
    *this = vx2dFontData(node.AsText());
    if (!font) node.Fail("unknown font '{}'", node.text);
}

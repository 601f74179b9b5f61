/*
 * Finds fonts by typeface name; an unknown name gives an empty font in code but an error in data.
 */
#include "gui/toolkit/vx2dFontData.h"

#include "engine/scene/Resources.h"

vx2dFontData::Typeface vx2dFontData::Typeface::Named(std::string_view name) {
    return {std::string(name), Resources::Named<Font>(name)};
}

void vx2dFontData::Typeface::Read(const Node& node) {
    *this = Named(node.AsText());
    if (!font) node.Fail("unknown font '{}'", node.text);
}

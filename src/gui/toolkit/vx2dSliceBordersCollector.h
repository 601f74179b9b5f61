#pragma once

#include <map>

#include "frame/app/ScriptableSingleton.h"
#include "gui/toolkit/SpriteGeometry.h"

/// The slice borders of every sprite, under the key "collection+sprite".
class vx2dSliceBordersCollector final : public ScriptableSingleton<vx2dSliceBordersCollector> {
public:
    /// Those listed here, else those that the sprite's sheet declares, else ones that meet in the middle.
    vx2dSliceBorders GetBordersForID(const std::string& key) const;

private:
    std::map<std::string, vx2dSliceBorders> borders;

    FIELDS(vx2dSliceBordersCollector, Object, borders)
};

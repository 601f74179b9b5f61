#pragma once

#include "levels/backgrounds/tiles/BackgroundTileLayer.h"

/// The strip of tiles that makes up a sky.
class BackgroundTileSky final : public BackgroundTileLayer {
    COMPONENT(BackgroundTileSky, BackgroundTileLayer)
};

#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

/// An advert for something made up, from data/phone/posters.yaml.
struct Poster {
    std::string title;
    std::string slogan;
    std::shared_ptr<const Sprite> picture;
    Color top;  ///< Of the background.
    Color bottom;

    RECORD(Poster, title, slogan, picture, top, bottom)
};

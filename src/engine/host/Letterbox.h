#pragma once

#include <algorithm>
#include <cmath>

#include "engine/host/Screen.h"

/// Where the virtual screen lies in a window: as large as fits, centred, in whole pixels from the bottom left.
struct Letterbox {
    static Letterbox Fit(int windowWidth, int windowHeight) {
        const float scale = std::min(float(windowWidth) / Screen::Width, float(windowHeight) / Screen::Height);
        const int width = std::max(1, int(std::lround(Screen::Width * scale)));
        const int height = std::max(1, int(std::lround(Screen::Height * scale)));
        return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
    }

    Vector2 ToScreen(Vector2 windowPixel) const {
        return {(windowPixel.x - float(x)) * Screen::Width / float(width),
                (windowPixel.y - float(y)) * Screen::Height / float(height)};
    }

    int x, y, width, height;
};

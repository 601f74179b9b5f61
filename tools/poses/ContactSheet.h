#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

/// Rows of labelled stills in one picture. All stills of a row share one view, which fits the whole row.
class ContactSheet final {
public:
    struct Row {
        std::string label;
        float duration = 0;
        /// Poses the subject at that time and gives its bounds in the world.
        std::function<Bounds(float time)> pose;
        std::function<void(DrawList&)> draw;
    };

    /// Needs a current GL context.
    Image Render() const;

    std::vector<Row> rows;
    int frames = 8;      ///< Stills in a row, from its start to its end.
    int cellSize = 200;  ///< Pixels.
    int rowsAbreast = 1;

private:
    float TimeOf(const Row& row, int frame) const;
    Rect ViewOf(const Row& row) const;
};

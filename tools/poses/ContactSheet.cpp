#include "ContactSheet.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/host/Screen.h"
#include "engine/render/FramePlan.h"
#include "engine/render/Gpu.h"
#include "engine/render/Painter.h"

namespace {

constexpr int LabelHeight = 20;
constexpr int Gap = 2;

void DrawLabel(Gpu& gpu, const std::string& text, int x, int y) {
    Painter painter;
    painter.Text(text, {2, 0, 1000, LabelHeight}, {.size = 16, .anchor = TextAnchor::MiddleLeft});
    gpu.Draw(painter.List(), {x, y, Screen::Width, Screen::Height});
}

}  // namespace

Image ContactSheet::Render() const {
    const int count = static_cast<int>(rows.size());
    const int rowWidth = frames * (cellSize + Gap);
    const int rowHeight = cellSize + LabelHeight;
    const int height = (count + rowsAbreast - 1) / rowsAbreast * rowHeight;

    Gpu gpu;
    return gpu.DrawOffscreen(rowWidth * rowsAbreast, height, [&] {
        gpu.BeginFrame({});
        for (int index = 0; index < count; ++index) {
            const Row& row = rows[index];
            const Rect view = ViewOf(row);
            const int left = index % rowsAbreast * rowWidth;
            const int bottom = height - (index / rowsAbreast + 1) * rowHeight;
            DrawLabel(gpu, fmt::format("{}: {:.2f} s, {:.1f} units wide", row.label, row.duration, view.width), left,
                      bottom + cellSize);
            for (int frame = 0; frame < frames; ++frame) {
                const PixelRect cell{left + frame * (cellSize + Gap), bottom, cellSize, cellSize};
                DrawList list(glm::ortho(view.Min().x, view.Max().x, view.Min().y, view.Max().y));
                row.pose(TimeOf(row, frame));
                row.draw(list);
                gpu.Clear(cell, Color::Hex(0x66bdf7));
                gpu.Draw(list, cell);
            }
        }
    });
}

float ContactSheet::TimeOf(const Row& row, int frame) const {
    return row.duration * static_cast<float>(frame) / static_cast<float>(std::max(frames - 1, 1));
}

Rect ContactSheet::ViewOf(const Row& row) const {
    Bounds all;
    for (int frame = 0; frame < frames; ++frame) {
        const Bounds still = row.pose(TimeOf(row, frame));
        all.Encapsulate(still.Min());
        all.Encapsulate(still.Max());
    }
    return Rect::Around(all.center, Vector2(std::max({all.size.x, all.size.y, 0.01f})));
}

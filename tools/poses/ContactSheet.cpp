/*
 * Lays out rows of stills as passes of one frame plan and draws them offscreen into a single
 * image. Each row is posed twice over: first to find a view that fits all its stills, then to
 * record them, so pose must cope with time going back to the start.
 */
#include "ContactSheet.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/host/Screen.h"
#include "engine/render/Gpu.h"
#include "engine/render/Painter.h"

namespace {

constexpr int LabelHeight = 20;
constexpr int Gap = 2;

DrawList Label(const std::string& text) {
    Painter painter;
    // The label's pass is as large as the game's screen, so one unit here is one pixel of the
    // sheet.
    painter.Text(text, {2, 0, 1000, LabelHeight}, {.size = 16, .anchor = TextAnchor::MiddleLeft});
    return painter.List();
}

}  // namespace

Image ContactSheet::Render() const {
    const int count = static_cast<int>(rows.size());
    const int rowWidth = frames * (cellSize + Gap);
    const int rowHeight = cellSize + LabelHeight;
    const int width = rowWidth * rowsAbreast;
    // Rounds up to whole lines: five rows, two abreast, give (5 + 1) / 2 = 3 lines.
    const int height = (count + rowsAbreast - 1) / rowsAbreast * rowHeight;
    const auto share = [&](int x, int y, int w, int h) {
        return Rect{
            static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height),
            static_cast<float>(w) / static_cast<float>(width), static_cast<float>(h) / static_cast<float>(height)};
    };

    FramePlan plan;
    for (int index = 0; index < count; ++index) {
        const Row& row = rows[index];
        const Rect view = ViewOf(row);
        const int left = index % rowsAbreast * rowWidth;
        // Counted from the bottom, so that the first row is on top. With three lines of 220
        // pixels, index 0 starts at 660 - 220 = 440.
        const int bottom = height - (index / rowsAbreast + 1) * rowHeight;
        plan.passes.push_back(
            {share(left, bottom + cellSize, Screen::Width, Screen::Height), std::nullopt,
             Label(fmt::format("{}: {:.2f} s, {:.1f} units wide", row.label, row.duration, view.width))});
        for (int frame = 0; frame < frames; ++frame) {
            DrawList list(glm::ortho(view.Min().x, view.Max().x, view.Min().y, view.Max().y));
            // Must come before draw, which records the subject as it stands.
            row.pose(TimeOf(row, frame));
            row.draw(list);
            plan.passes.push_back({share(left + frame * (cellSize + Gap), bottom, cellSize, cellSize),
                                   Color::Hex(0x66bdf7), std::move(list)});
        }
    }

    Gpu gpu;
    const GpuFrame frame(std::move(plan), DrawList(Matrix(1)));
    return gpu.DrawOffscreen(width, height, [&] { gpu.Draw(frame, {0, 0, width, height}); });
}

float ContactSheet::TimeOf(const Row& row, int frame) const {
    // The last still falls on the full duration: eight over 0.7 s are 0.1 s apart. A single still
    // divides by 1 and shows time 0.
    return row.duration * static_cast<float>(frame) / static_cast<float>(std::max(frames - 1, 1));
}

Rect ContactSheet::ViewOf(const Row& row) const {
    Bounds all;
    for (int frame = 0; frame < frames; ++frame) {
        const Bounds still = row.pose(TimeOf(row, frame));
        all.Encapsulate(still.Min());
        all.Encapsulate(still.Max());
    }
    // Square like the cells, so nothing is stretched: bounds 3 wide and 5 high get a view of 5 by
    // 5. The minimum keeps an empty subject from giving a view without size.
    return Rect::Around(all.center, Vector2(std::max({all.size.x, all.size.y, 0.01f})));
}

/*
 * Photographs a level in view-sized tiles from the bottom up and copies them into one tall image.
 * The tiles are exactly one view apart, so they meet without a gap.
 */
#include "editor/StagePicture.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "flight/camera/CameraController.h"
#include "flight/obstacles/ObstacleFinish.h"
#include "levels/authoring/DrawPoint.h"
#include "levels/authoring/LevelsCreater.h"

namespace {

constexpr float Headroom = 4;

// A finish decides the height even where draw points lie higher. Without either the top is 0.
float TopOf(const SceneObject& level) {
    if (const auto* finish = level.GetComponentInChildren<ObstacleFinish>()) return finish->GetTransform().Position().y;
    float top = 0;
    for (const DrawPoint* point : level.GetComponentsInChildren<DrawPoint>()) {
        top = std::max(top, point->GetTransform().Position().y);
    }
    return top;
}

}  // namespace

Image TakeStagePicture(LevelsCreater& bench, Graphics& graphics, int width) {
    const SceneObject& level = bench.ParentTransform().GetObject();
    // Only the renderers go off, since TopOf still reads the points' positions. Each point must
    // have a Renderer.
    for (const DrawPoint* point : level.GetComponentsInChildren<DrawPoint>())
        point->GetComponent<Renderer>()->SetEnabled(false);

    Camera& camera = *bench.CameraTransform().GetComponent<Camera>();
    const float viewHeight = 2 * CameraController::GAME_CAMERA_SIZE_COEFFICIENT / camera.Aspect();
    const int tileHeight = width * Screen::Height / Screen::Width;
    camera.SetOrthographicSize(viewHeight / 2);

    Image picture(width, CeilToInt((TopOf(level) + Headroom) / viewHeight * float(tileHeight)));
    for (int tile = 0; tile * tileHeight < picture.Height(); ++tile) {
        // The centre is half a view up, so the first tile begins at height 0.
        bench.CameraTransform().SetPosition({0, (float(tile) + 0.5f) * viewHeight, 0});
        const Image view = graphics.Capture(width, tileHeight);
        // Rows count from the top. With a picture of 1000 rows and tiles of 480, the tiles start
        // at 520, 40 and -440; the last one skips its first 440 rows.
        const int firstRow = picture.Height() - (tile + 1) * tileHeight;
        for (int row = std::max(0, -firstRow); row < tileHeight; ++row) {
            std::copy_n(&view.At(0, row), width, &picture.At(0, firstRow + row));
        }
    }
    return picture;
}

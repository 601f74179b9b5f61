/*
 * Reads the game's GUI as a player would meet it: texts that can be seen and items that a touch
 * can reach. ReadGui is the registered entry; it collects the visible labels first, then finds for
 * each item a touch point and the label that belongs to it.
 */
#include "engine/host/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIManager.h"
#include "harness/ScreenContents.h"

namespace {

// Gives the pixel from the first camera that has the point in its picture and draws the object's
// layer, or nothing if none does.
std::optional<Vector2> OnScreen(const SceneObject& object, Vector3 point) {
    for (const Camera* camera : Camera::All()) {
        const Vector2 pixel = camera->WorldToScreen(point);
        const bool isInView = Rect{0, 0, Screen::Width, Screen::Height}.Contains(pixel);
        if (isInView && camera->CullingMask().Contains(object.Layer())) return pixel;
    }
    return std::nullopt;
}

/// Empty for a label that is faded, shrunk away or out of view. One behind a popup still counts.
std::string VisibleText(vx2dTextMesh& label) {
    constexpr float Faintest = 0.05f;
    const Bounds bounds = label.WorldBounds();
    // The cheap tests come first, and a label passes only if its centre is on screen and
    // unclipped, so one that merely peeks in at an edge counts as unseen.
    const bool isSeen = label.IsActiveAndEnabled() && label.GetColor().a > Faintest && bounds.size.y > 1 &&
                        OnScreen(label.GetObject(), bounds.center) &&
                        !ClipRect::Hides(label.GetTransform(), bounds.center);
    return isSeen ? label.FormattedText().ToString() : std::string();
}

/// The middle of the item if a touch there reaches it, or else a point nearer to its edges.
std::optional<Vector2> TouchPoint(const vx2dUIItem& item) {
    const auto* collider = item.GetComponent<BoxCollider>();
    if (!collider || !item.IsActiveAndEnabled()) return std::nullopt;

    const Bounds bounds = collider->WorldBounds();
    // Zero leads both loops, so the middle is tried first. The offsets are shares of the full
    // size: on a collider 100 wide, 35 to either side, still inside its half of 50.
    for (const float y : {0.0f, -0.35f, 0.35f}) {
        for (const float x : {0.0f, -0.35f, 0.35f}) {
            const auto pixel = OnScreen(item.GetObject(), bounds.center + bounds.size * Vector3(x, y, 0));
            // The raycast must give this very item, so one that is covered at all nine points is
            // not offered as a control.
            if (pixel && vx2dUIManager::RaycastForUIItem(*pixel) == &item) return pixel;
        }
    }
    return std::nullopt;
}

std::string LabelOf(const vx2dUIItem& item) {
    for (vx2dTextMesh* label : item.GetObject().GetComponentsInChildren<vx2dTextMesh>()) {
        // A label inside a nested item belongs to that item, not to the one around it.
        if (label->GetObject().GetComponentInParent<vx2dUIItem>() != &item) continue;
        if (std::string text = VisibleText(*label); !text.empty()) return text;
    }
    return {};
}

void ReadGui(ScreenContents& contents) {
    for (vx2dTextMesh* label : Scene::FindAll<vx2dTextMesh>()) {
        if (std::string text = VisibleText(*label); !text.empty()) contents.texts.push_back(std::move(text));
    }

    const Ref<vx2dUIManager> manager = vx2dUIManager::Instance__NoCreate();
    // With touches switched off the texts are still reported, but no controls.
    if (!manager || !manager->IsEnabledInputTouches()) return;
    for (const vx2dUIItem* item : Scene::FindAll<vx2dUIItem>()) {
        const auto point = TouchPoint(*item);
        if (point) contents.controls.push_back({item->GetObject().Name(), LabelOf(*item), *point});
    }
}
const Registered<ScreenReader> gui({ReadGui});

}  // namespace

/*
 * Drives a colour through a Holder, which hides what kind of component carries it. InitReference
 * fills the holder with the first match on the target, and CurrentColor and SetCurrentColor then
 * work through its read and write functions. Each tween step blends the two end colours and passes
 * the result to SetCurrentColor, which applies the mask and raises OnColorChanged.
 */
#include "gui/tween/TweenColor.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "frame/app/CustomDebug.h"
#include "frame/render/batching/tmBatchObject.h"
#include "gui/toolkit/vx2dBaseSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/tween/ITweenColor.h"
#include "gui/widgets/ColorQuad.h"
#include "gui/widgets/DrawableMesh.h"

REGISTER(TweenColor)

namespace {

/// At this alpha a sprite or label is not worth drawing.
constexpr float InvisibleAlpha = 0.01f;

}  // namespace

TweenColor& TweenColor::SetColor(SceneObject& object, Color color, float duration) {
    TweenColor& tween = InitGO<TweenColor>(object, duration);
    tween.InitReference(true);
    // Read after the holder is bound anew, so the fade starts from the colour now shown.
    tween.beginColor = tween.CurrentColor();
    tween.endColor = color;
    tween.Play(true);
    return tween;
}

void TweenColor::SetTarget(SceneObject* targetObject) {
    target = targetObject;
    InitReference(true);
}

Color TweenColor::CurrentColor() {
    InitReference(false);
    return holder.component ? holder.read() : Color::Black();
}

void TweenColor::SetCurrentColor(Color color) {
    const Color source = CurrentColor();
    // With an alpha-only mask, red at alpha 1 asked to become black at 0.5 turns into red at 0.5.
    const Color masked{useChanelMask[0] ? color.r : source.r, useChanelMask[1] ? color.g : source.g,
                       useChanelMask[2] ? color.b : source.b, useChanelMask[3] ? color.a : source.a};
    if (holder.component && masked != source) holder.write(masked);
    // Runs even if the colour was unchanged, so the renderer's state still follows the alpha.
    if (holder.renderer && needHandleMeshRenderer) holder.renderer->SetEnabled(masked.a > InvisibleAlpha);
    OnColorChanged();
}

void TweenColor::Awake() {
    Tweener::Awake();
    InitReference(false);
}

void TweenColor::Start() {
    // False until Start, and it stays false beside a tmBatchObject, whose renderer this tween
    // leaves alone.
    needHandleMeshRenderer = !GetComponent<tmBatchObject>();
}

template <class T, class Getter, class Setter>
bool TweenColor::TryHolder(Getter get, Setter set) {
    T* found = Target().GetComponent<T>();
    // ITweenColor is no Component, hence the dynamic_cast. The bound functions hold a plain
    // pointer, so check holder.component before calling them.
    if (found) holder = {dynamic_cast<Component*>(found), std::bind_front(get, found), std::bind_front(set, found)};
    return found != nullptr;
}

void TweenColor::InitReference(bool force) {
    if (holder.component && !force) return;
    holder = {};
    // The order decides when a target has several of these.
    if (TryHolder<vx2dBaseSprite>(&vx2dBaseSprite::GetColor, &vx2dBaseSprite::SetColor) ||
        TryHolder<vx2dTextMesh>(&vx2dTextMesh::GetColor, &vx2dTextMesh::SetColor)) {
        holder.renderer = Target().GetComponent<Renderer>();
        return;
    }
    if (TryHolder<ColorQuad>(&ColorQuad::TintColor, &ColorQuad::SetTintColor) ||
        TryHolder<DrawableMesh>(&DrawableMesh::GetColor, &DrawableMesh::SetColor) ||
        TryHolder<ITweenColor>(&ITweenColor::GetColor, &ITweenColor::SetColor)) {
        return;
    }
    // The functions below dereference the shared material, so a renderer without one leaves the
    // holder empty, and later calls look again.
    if (const auto* renderer = Target().GetComponent<MeshRenderer>(); renderer && !renderer->SharedMaterial()) {
        CustomDebug::LogWarning("Wrong material!");
        return;
    }
    // The shared material on purpose: all who use it fade together.
    TryHolder<MeshRenderer>([](MeshRenderer* renderer) { return renderer->SharedMaterial()->color; },
                            [](MeshRenderer* renderer, Color color) { renderer->SharedMaterial()->color = color; });
}

void TweenColor::TweenUpdateRuntime(float value, bool) {
    SetCurrentColor(Lerp(beginColor, endColor, value));
}

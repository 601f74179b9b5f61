/*
 * Blends the texture offset of a ProceduralQuad on the same object; without one, samples write
 * nothing.
 */
#include "gui/tween/TweenTextureOffset.h"

#include "gui/widgets/ProceduralQuad.h"

REGISTER(TweenTextureOffset)

TweenTextureOffset& TweenTextureOffset::SetOffset(SceneObject& object, float duration, Vector2 offset) {
    // InitGO leaves the enabled state of an existing tween alone, so one that is running goes on
    // from factor 0 with the new offsets.
    TweenTextureOffset& tween = InitGO<TweenTextureOffset>(object, duration);
    tween.beginOffset = tween.CurrentOffset();
    tween.endOffset = offset;
    return tween;
}

Vector2 TweenTextureOffset::CurrentOffset() const {
    const auto* quad = GetComponent<ProceduralQuad>();
    return quad ? quad->Offset() : Vector2(-1);
}

void TweenTextureOffset::SetCurrentOffset(Vector2 offset) {
    if (auto* quad = GetComponent<ProceduralQuad>()) quad->SetOffset(offset);
}

void TweenTextureOffset::TweenUpdateRuntime(float value, bool) {
    SetCurrentOffset(Lerp(beginOffset, endOffset, value));
}

#include "gui/tween/TweenTextureOffset.h"

#include "gui/widgets/ColorQuad.h"
#include "gui/widgets/GradientQuad.h"

REGISTER(TweenTextureOffset)

TweenTextureOffset& TweenTextureOffset::SetOffset(SceneObject& object, float duration, Vector2 offset) {
    TweenTextureOffset& tween = InitGO<TweenTextureOffset>(object, duration);
    tween.beginOffset = tween.CurrentOffset();
    tween.endOffset = offset;
    return tween;
}

Vector2 TweenTextureOffset::CurrentOffset() const {
    if (const auto* colorQuad = GetComponent<ColorQuad>()) return colorQuad->Offset();
    const auto* gradientQuad = GetComponent<GradientQuad>();
    return gradientQuad ? gradientQuad->Offset() : Vector2(-1);
}

void TweenTextureOffset::SetCurrentOffset(Vector2 offset) {
    if (auto* colorQuad = GetComponent<ColorQuad>()) {
        colorQuad->SetOffset(offset);
    } else if (auto* gradientQuad = GetComponent<GradientQuad>()) {
        gradientQuad->SetOffset(offset);
    }
}

void TweenTextureOffset::TweenUpdateRuntime(float value, bool) {
    SetCurrentOffset(Lerp(beginOffset, endOffset, value));
}

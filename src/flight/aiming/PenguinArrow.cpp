/*
 * Lays out an aiming arrow whose dots and head follow the strength of a pull. Initialize makes the
 * dots from a template; from then on each UpdateArrow turns the arrow, clamps the length and
 * places every dot and the head afresh. Showing and hiding only drive the scale tween, apart from
 * that layout.
 */
#include "flight/aiming/PenguinArrow.h"

#include "flight/aiming/ThrowPointerElement.h"
#include "gui/toolkit/vx2dSprite.h"
#include "gui/tween/TweenScale.h"

REGISTER(PenguinArrow)

namespace {

// Shares of the full length: the bear's head grows from nothing at the first to full size at the
// second, and is half size at 0.2.
constexpr float MinBearLength = 0.1f;
constexpr float FullHeadLength = 0.3f;
constexpr MinMaxFloat BearRowOrigin{0.5f, 2.2f};
constexpr float HeadGap = 0.12f;

}  // namespace

void PenguinArrow::Initialize() {
    if (!throwPointerElements.empty()) return;
    for (int i = 0; i < maxPointCount; ++i) {
        throwPointerElements.emplace_back(Instantiate(*throwPointerElementTemplate, pointerTransform.Get()));
    }
    cachedColor = throwPointerElementTemplate->ElementSprite().GetColor();
}

void PenguinArrow::Show(bool isImmediately) {
    isShowing = true;
    if (isImmediately) {
        scale->SetEndStateImmediately();
    } else {
        scale->SetEndState();
    }
}

void PenguinArrow::Hide(bool isImmediately) {
    isShowing = false;
    if (isImmediately) {
        scale->SetBeginStateImmediately();
    } else {
        scale->SetBeginState();
    }
}

void PenguinArrow::UpdateArrow(float angle, float length) {
    if (throwPointerElements.empty()) return;
    GetTransform().SetRotation(FromAngle(angle));
    // A third of the full length with six dots, which keeps a weak pull visible.
    const float twoDots = 2 / static_cast<float>(maxPointCount);
    UpdateLength(Clamp(length, pointerType == PointerType::Penguin ? twoDots : MinBearLength, 1));
}

void PenguinArrow::UpdateLength(float length) {
    if (pointerType == PointerType::Penguin) {
        // The row starts at offsetPoint and slides to the origin as the pull grows: from -1, half
        // a pull puts it at -0.5.
        pointerTransform->SetLocalPosition(Lerp(offsetPoint, Vector3(0), length));
    } else {
        pointerTransform->SetLocalPosition({0, BearRowOrigin.Lerp(length), 0});
        // Has to come before the loop below, which colours the dots from cachedColor.
        SetColor(minMaxBearColor.Lerp(length));
        // Until the pull has lifted it clear, the head would sit on the bear's face like a beak.
        arrowTransform->SetLocalScale(Vector3(InverseLerp(MinBearLength, FullHeadLength, length)));
    }

    const auto count = static_cast<float>(maxPointCount);
    // Six dots at half length show three, the outermost ones; the rest are scaled to nothing.
    const int shownCount = ToInt(count * length);
    for (int i = 0; i < maxPointCount; ++i) {
        const ThrowPointerElement& dot = *throwPointerElements[i];
        // Dot 0 has the highest rank, so it is the furthest out, the largest and the most opaque.
        const auto rank = static_cast<float>(maxPointCount - i);
        dot.GetTransform().SetLocalScale(Vector3(i < shownCount ? (startScale + scaleStep * rank) * length : 0));
        dot.GetTransform().SetLocalPosition({0, distanceBetwenePoint * rank * length, 0});
        dot.ElementSprite().SetColor(cachedColor.WithAlpha(Lerp(colorStartAlfa, 1, rank / count * length)));
    }

    const Transform& outermost = throwPointerElements.front()->GetTransform();
    // Read after the loop has placed the dot. With the default fields at full length, it is at 6
    // with scale 1.1, so the head goes to 7.22.
    arrowTransform->SetLocalPosition(outermost.LocalPosition() + Vector3(0, outermost.LocalScale().x + HeadGap, 0));
}

void PenguinArrow::SetColor(Color color) {
    cachedColor = color;
    for (const Ref<ThrowPointerElement>& dot : throwPointerElements) dot->ElementSprite().SetColor(color);
    arrowSprite->SetColor(color);
}

/*
 * Fits a sprite to its layout cell through its scale, and plays an effect in which a copy grows
 * and fades, then destroys itself.
 */
#include "gui/toolkit/vx2dSprite.h"

#include "gui/tween/TweenColor.h"
#include "gui/tween/TweenScale.h"

REGISTER(vx2dSprite)

void vx2dSprite::PlaySpriteToFaceAnimation(const vx2dSprite& original, Color tint) {
    constexpr float Duration = 0.3f;
    vx2dSprite& copy = Instantiate(original, original.GetTransform().Parent());
    copy.GetTransform().SetLocalPosition({0, 0, -5});
    copy.GetTransform().SetLocalScale(Vector3(1));
    copy.SetColor(tint);

    TweenScale::SetScale(copy.GetObject(), Vector3(5), Duration);
    TweenColor& fade = TweenColor::SetColor(copy.GetObject(), Color::Clear(), Duration);
    fade.beginColor = Color::White();
    // Only alpha is tweened, so the copy keeps its tint while it fades.
    fade.useChanelMask = {false, false, false, true};
    fade.SetOnFinishedDelegate(Bind(&copy, [&copy] { Destroy(copy.GetObject()); }));
}

void vx2dSprite::RepositionForCell(const LayoutCellInfo& info) {
    if (AlignIfSizeLocked(info) || !CurrentSprite()) return;

    const Vector3 before = Scale();
    // The bounds must be measured at scale 1, or the old scale would count twice. A picture 50
    // wide in a cell of 200 then gets scale 4.
    SetScale(Vector3(1));
    const Vector2 size = GetUntrimmedBounds().size;
    // A picture without width or height cannot be stretched to any.
    if (size.x == 0 || size.y == 0) return SetScale(before);
    SetScale({info.cellRect.Size() / size, 1});
    GetTransform().SetLocalPosition({0, 0, GetTransform().LocalPosition().z});
}

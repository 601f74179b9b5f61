/*
 * Switches a button between a resting and a pressed look on the item's down and release events. A
 * press records where things stand before it moves them, and Restore puts those values back on
 * release or on disabling. Update swaps the normal and blink sprites while the button is released.
 */
#include "gui/widgets/GUIButtonStateSwitcher.h"

#include "gui/toolkit/vx2dSlicedSprite.h"
#include "gui/toolkit/vx2dSystem.h"
#include "gui/toolkit/vx2dUIItem.h"

REGISTER(GUIButtonStateSwitcher)

namespace {

void SetLocalY(Transform& transform, float y) {
    transform.SetLocalPosition({transform.LocalPosition().x, y, transform.LocalPosition().z});
}

}  // namespace

void GUIButtonStateSwitcher::SetNormalSpriteName(std::string name) {
    normalSpriteName = std::move(name);
    buttonSprite->SetSprite(normalSpriteName);
}

vx2dSlicedSprite* GUIButtonStateSwitcher::SlicedSprite() const {
    return dynamic_cast<vx2dSlicedSprite*>(buttonSprite.Get());
}

void GUIButtonStateSwitcher::Awake() {
    if (vx2dSystem::IsRetina()) pressedOffset *= 2;
}

void GUIButtonStateSwitcher::OnEnable() {
    const Ref<vx2dUIItem> item = GetComponent<vx2dUIItem>();
    Listen(item->OnDown, &GUIButtonStateSwitcher::UIItem_OnDown);
    Listen(item->OnRelease, &GUIButtonStateSwitcher::UIItem_OnRelease);
    buttonSprite->SetSprite(normalSpriteName);
    // Restore runs on every disabling, pressed or not, so its values must be known before the
    // first press.
    if (contentRoot) initialY = contentRoot->LocalPosition().y;
    RememberDimensions();
}

void GUIButtonStateSwitcher::Update() {
    // The timer stops once it reaches blinkSpeed, so after a longer press the blink sprite shows
    // on the first update after release.
    if (currentBlinkTime < blinkSpeed) {
        currentBlinkTime += Time::Delta();
    } else if (currentState == ButtonState::Released && !blinkSpriteName.empty()) {
        const bool showsNormal = buttonSprite->CurrentSprite()->name == normalSpriteName;
        buttonSprite->SetSprite(showsNormal ? blinkSpriteName : normalSpriteName);
        currentBlinkTime = 0;
    }
}

void GUIButtonStateSwitcher::UIItem_OnDown() {
    buttonSprite->SetSprite(pressedSpriteName);
    currentState = ButtonState::Pressed;

    vx2dSlicedSprite* sliced = SlicedSprite();
    // With a pressedOffset of -8, a sliced sprite loses 8 in height and moves by -4, which keeps
    // the lower edge in place if its anchor is central. Its content moves by -4 - 2 = -6, but by
    // the full -8 on other sprites.
    const float halfOffset = std::floor(pressedOffset / 2);
    if (contentRoot) {
        initialY = contentRoot->LocalPosition().y;
        SetLocalY(*contentRoot, initialY + (sliced ? halfOffset + std::floor(pressedOffset / 4) : pressedOffset));
    }
    if (sliced) {
        RememberDimensions();
        sliced->SetDimensions(initialDimensions + Vector2(0, pressedOffset));
        SetLocalY(sliced->GetTransform(), sliced->GetTransform().LocalPosition().y + halfOffset);
    }
}

void GUIButtonStateSwitcher::UIItem_OnRelease() {
    buttonSprite->SetSprite(normalSpriteName);
    Restore();
}

void GUIButtonStateSwitcher::RememberDimensions() {
    if (const vx2dSlicedSprite* sliced = SlicedSprite()) initialDimensions = sliced->Dimensions();
}

void GUIButtonStateSwitcher::Restore() {
    currentState = ButtonState::Released;
    if (contentRoot) SetLocalY(*contentRoot, initialY);
    if (vx2dSlicedSprite* sliced = SlicedSprite()) {
        sliced->SetDimensions(initialDimensions);
        // Clears x and z as well as y, hence the need to rest at the origin.
        sliced->GetTransform().SetLocalPosition({});
    }
}

#pragma once

#include "engine/scene/Scene.h"
#include "gui/core/ILayoutCellHandler.h"

class vx2dBaseSprite;
class vx2dSlicedSprite;

/// Swaps a button's sprite while it is pressed, pushes its content down, and can make it blink while it waits.
/// A sliced sprite is squashed as well, and must rest at its parent's origin.
class GUIButtonStateSwitcher final : public Component, public ILayoutCellHandler {
public:
    enum class ButtonState { Released, Pressed };

    ButtonState CurrentState() const { return currentState; }
    /// Shows it at once.
    void SetNormalSpriteName(std::string name);
    void SetPressedSpriteName(std::string name) { pressedSpriteName = std::move(name); }
    vx2dSlicedSprite* SlicedSprite() const;
    bool IsSlicedSprite() const { return SlicedSprite() != nullptr; }

    void RepositionForCell(const LayoutCellInfo&) override { RememberDimensions(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Restore(); }
    void Update() override;
    void UIItem_OnDown();
    void UIItem_OnRelease();
    void RememberDimensions();
    void Restore();

    Ref<vx2dBaseSprite> buttonSprite;
    std::string normalSpriteName;
    std::string pressedSpriteName;
    std::string blinkSpriteName;  ///< Empty: it does not blink.
    float blinkSpeed = 0.5f;      ///< Seconds for each of the two sprites.
    Ref<Transform> contentRoot;
    float pressedOffset = 0;  ///< Negative is down.

    ButtonState currentState = ButtonState::Released;
    Vector2 initialDimensions;
    float initialY = 0;
    float currentBlinkTime = 0;

    COMPONENT(GUIButtonStateSwitcher, Component, buttonSprite, normalSpriteName, pressedSpriteName, blinkSpriteName,
              blinkSpeed, contentRoot, pressedOffset)
};

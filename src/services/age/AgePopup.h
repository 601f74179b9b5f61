#pragma once

#include <deque>

#include "gui/core/GUIPopup.h"
#include "services/age/AgePopupElement.h"

class CircleScrollView;
class vx2dBaseSprite;

/// Asks the player's age on an endless wheel, before the game has started. The answer is not stored.
class AgePopup final : public GUIPopup {
public:
    /// True from 16 years on.
    static inline Event<bool> OnAgeSelected;

    using GUIPopup::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    static constexpr int ELEMENTS_COUNT = 7;
    static constexpr int RowsAboveMiddle = ELEMENTS_COUNT / 2;

    void Awake() override;
    void OnEnable() override;
    /// Takes the row from one end of the wheel to the other: +1 from the top to the bottom, -1 the other way.
    void RecycleRow(int direction);
    float DistanceToMiddle(const AgePopupElement& row) const;
    AgePopupElement& NearestRow() const;
    void UpdateColors();
    void SelectNearestRow();
    void NumbersScroll_OnContentPositionChange();
    void NumbersScroll_OnFinishedSnap(const Transform* snappedRow);
    void AgeEnterButton_OnClick();

    Ref<CircleScrollView> numbersScroll;
    Ref<AgePopupElement> agePopupElement;
    Ref<Transform> middleTransform;
    float elementOffset = 0;
    int defaultIndex = RowsAboveMiddle;
    Ref<vx2dUIItem> ageEnterButton;
    Ref<vx2dBaseSprite> buttonSprite;
    Ref<vx2dTextMesh> buttonText;
    Color activeButtonColor;
    Color inactiveButtonColor;
    Color activeButtonTextColor;
    Color inactiveButtonTextColor;

    std::deque<Ref<AgePopupElement>> numberElements;  ///< From the top down.
    std::optional<AgeNumberInfo> currentAgeInfo;
    int selectedIndex = RowsAboveMiddle;  ///< The wheel's travel in whole rows.
    float calculatedOffset = 0;
    bool isScrolling = false;

    COMPONENT(AgePopup, GUIPopup, numbersScroll, agePopupElement, middleTransform, elementOffset, defaultIndex,
              ageEnterButton, buttonSprite, buttonText, activeButtonColor, inactiveButtonColor, activeButtonTextColor,
              inactiveButtonTextColor)
};

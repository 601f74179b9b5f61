#pragma once

#include "gui/core/GUIPopup.h"

class AnimatorHandler;
class ConsumableInfo;
class vx2dTextMesh;

/// The player's hearts and the time until the next, with two ways not to wait: one heart for a video (for a member,
/// for coins), or a bundle for coins.
class HeartsBankPopup final : public GUIPopup {
public:
    using GUIPopup::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    void OnEnable() override;
    void Update() override { ShowHearts(); }
    void ShowHearts();
    void BuyForCoins(ConsumableInfo* item);
    void AdvertisingButton_OnClick();
    void BuyHeartsButton_OnClick();

    Ref<vx2dTextMesh> timeForNewHeartLabel;
    Ref<vx2dTextMesh> countOfHeartsLabel;
    Ref<vx2dUIItem> advertisingButton;
    Ref<vx2dUIItem> buyHeartsButton;
    Ref<vx2dTextMesh> priceOfHeartsLabel;
    std::string appearAnimationName;
    std::string appearAnimationIdleName;
    Ref<AnimatorHandler> animatorHandler;
    Ref<SceneObject> adverstingCell;
    Ref<SceneObject> coinsCell;
    Ref<vx2dTextMesh> priceForOneHeartLabel;

    COMPONENT(HeartsBankPopup, GUIPopup, timeForNewHeartLabel, countOfHeartsLabel, advertisingButton, buyHeartsButton,
              priceOfHeartsLabel, appearAnimationName, appearAnimationIdleName, animatorHandler, adverstingCell,
              coinsCell, priceForOneHeartLabel)
};

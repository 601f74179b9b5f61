#pragma once

#include "shop/subscription/SubscriptionOfferPopup.h"

/// The membership offered unasked, by the week only: before the first game (SubscriptionFoolishFull), and now and then
/// in the menu (SubscriptionFoolish).
class SubscriptionFoolishPopup final : public SubscriptionOfferPopup {
public:
    using SubscriptionOfferPopup::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void SetPrice() override;
    void CloseButton_OnClick() override;
    void WeekButton_OnClick();
    void RestoreButton_OnClick();

    std::vector<Ref<GUILayoutCell>> priceCells;
    std::vector<Ref<vx2dTextMesh>> priceLabels;
    Ref<vx2dUIItem> tryForFreeButton;
    Ref<vx2dUIItem> restoreButton;  ///< Optional.

    COMPONENT(SubscriptionFoolishPopup, SubscriptionOfferPopup, priceCells, priceLabels, tryForFreeButton,
              restoreButton)
};

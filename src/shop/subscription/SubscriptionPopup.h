#pragma once

#include "shop/subscription/SubscriptionOfferPopup.h"

/// The membership's own page, behind the menu's tab: all three plans.
class SubscriptionPopup final : public SubscriptionOfferPopup {
public:
    using SubscriptionOfferPopup::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

private:
    /// A place where a price is written, and the spinner that stands in until it is known.
    struct PriceTag {
        Ref<GUILayoutCell> cell;
        Ref<vx2dTextMesh> label;
        Ref<SceneObject> loadingAnimation;

        RECORD(PriceTag, cell, label, loadingAnimation)
    };

    void OnEnable() override;
    void SetPrice() override;
    void ShowPrice(const ShopItem* plan, const PriceTag& tag);
    void Subscribe(ShopItem* plan);

    Ref<vx2dUIItem> trialButton;  ///< In place of the week's button while the store offers free days.
    Ref<vx2dUIItem> weekButton;
    Ref<vx2dUIItem> monthButton;
    Ref<vx2dUIItem> yearButton;
    std::vector<PriceTag> weekPrices;
    PriceTag monthPrice;
    PriceTag yearPrice;

    COMPONENT(SubscriptionPopup, SubscriptionOfferPopup, trialButton, weekButton, monthButton, yearButton, weekPrices,
              monthPrice, yearPrice)
};

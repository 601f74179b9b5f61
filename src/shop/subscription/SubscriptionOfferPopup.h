#pragma once

#include "gui/core/GUIPopup.h"

class GUILayoutCell;
class ShopItem;
class vx2dTextMesh;
class vx2dUIScrollView;

/// What every popup that sells the membership has: the small print with its three links, sparkles, and prices that
/// follow the store.
class SubscriptionOfferPopup : public GUIPopup {
public:
    using GUIPopup::Show;
    void Show(Completion onFinished, bool immediately, float delay, bool callInvokes) override;

protected:
    void OnEnable() override;
    /// When it shows, and whenever the store describes a plan that it sells.
    virtual void SetPrice() {}

    /// For OnEnable, with each plan on offer. Null is logged.
    void FollowPrice(const ShopItem* plan);
    void SetFittedText(const Ref<GUILayoutCell>& cell, const Ref<vx2dTextMesh>& label, const std::string& text);

private:
    void Awake() override;

    Ref<vx2dUIItem> autoRenewableSubscriptionButton;
    Ref<vx2dUIItem> privacyPolicyButton;
    Ref<vx2dUIItem> termsOfUseButton;
    Ref<vx2dUIScrollView> scrollView;
    Ref<Transform> particleTransform;
    Ref<Transform> particleVipTransform;

    COMPONENT(SubscriptionOfferPopup, GUIPopup, autoRenewableSubscriptionButton, privacyPolicyButton, termsOfUseButton,
              scrollView, particleTransform, particleVipTransform)
};

/*
 * Shared base of the membership offers: it shows the price, plays the sparkles and opens the three
 * legal pages. Derived classes supply SetPrice, register it for price changes through FollowPrice,
 * and write their labels with SetFittedText.
 */
#include "shop/subscription/SubscriptionOfferPopup.h"

#include "flight/effects/ParticleSystemKeys.h"
#include "frame/util/StuffUtility.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUIManager.h"
#include "gui/core/LocalisationManager.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "gui/toolkit/vx2dUIScrollView.h"
#include "platform/application/QvApplicationWebViewController.h"
#include "shop/items/ShopItem.h"
#include "shop/popups/Selling.h"
#include "shop/prices/ShopPriceReal.h"
#include "shop/subscription/SubscriptionManager.h"

REGISTER(SubscriptionOfferPopup)

namespace {

// The strings are copied into the handler, which outlives this call. The title is looked up at the
// press, so it follows the language in use then.
auto PageOpener(std::string link, std::string titleKey) {
    return [=] {
        QvApplicationWebViewController::ShowUrlInApplication(link,
                                                             LocalisationManager::LocalizedStringOrSource(titleKey));
    };
}

}  // namespace

void SubscriptionOfferPopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    // Prices are written first, so the popup does not appear with old ones.
    SetPrice();
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
    Selling::PlayEffect(ParticleSystemKeys::FX_DMSCREEN_SPARKLES, *particleTransform);
    Selling::PlayEffect(ParticleSystemKeys::FX_DMSCREEN_SPARKLES_VIP, *particleVipTransform);
}

void SubscriptionOfferPopup::Awake() {
    // Multiplied in place, so this must run only once per popup.
    scrollView->contentLength *= GUIManager::RetinaMultiplier();
}

void SubscriptionOfferPopup::OnEnable() {
    GUIPopup::OnEnable();
    const auto manager = SubscriptionManager::Instance();
    Listen(autoRenewableSubscriptionButton->OnClick,
           PageOpener(manager->SubscriptionLink(), manager->SubscriptionTitle()));
    Listen(privacyPolicyButton->OnClick, PageOpener(manager->PrivacyPolicyLink(), manager->PrivacyPolicyTitle()));
    Listen(termsOfUseButton->OnClick, PageOpener(manager->TermsOfUseLink(), manager->TermsOfUseTitle()));
}

void SubscriptionOfferPopup::FollowPrice(const ShopItem* plan) {
    // A missing plan is only logged: the popup still works, but follows no price.
    if (!plan) return Log::Warning("The catalogue lacks a plan that {} sells", GetObject().Name());
    Listen(plan->CachedShopPriceReal()->OnPriceChanged, &SubscriptionOfferPopup::SetPrice);
}

void SubscriptionOfferPopup::SetFittedText(const Ref<GUILayoutCell>& cell, const Ref<vx2dTextMesh>& label,
                                           const std::string& text) {
    // The routine works from the label, so the text has to be in it first.
    label->SetText(text);
    StartRoutine(StuffUtility::FixedCellByText(cell, label));
}

/*
 * Gathers the steps that selling popups share: showing a price, buying for real money and playing
 * a video. Both ways of buying pass their result through Conclude, which calls back on success
 * alone, while a video reports its status whatever it is. The popups about missing internet or a
 * missing video are raised here, so callers need not raise them.
 */
#include "shop/popups/Selling.h"

#include "engine/core/Text.h"
#include "flight/effects/ParticleSystemHandler.h"
#include "flight/effects/ParticleSystemManager.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "services/adverts/AdvertisingManager.h"
#include "shop/ShopManager.h"
#include "shop/items/ShopItem.h"
#include "shop/prices/ShopPriceCoins.h"
#include "shop/prices/ShopPriceReal.h"
#include "shop/subscription/SubscriptionManager.h"

namespace {

// A null transaction, or a failure other than NoInternetConnection, ends quietly without a word to
// the caller.
void Conclude(const PurchaseResult& transaction, const Callback<const Transaction&>& onSuccess) {
    if (!transaction) return;
    if (transaction->statusCode == StatusCode::NoInternetConnection) GUIManager::ShowPopup(PopupType::NoInternet, true);
    if (transaction->IsSuccessful()) onSuccess(*transaction);
}

}  // namespace

void Selling::PlayEffect(std::string_view name, Transform& parent) {
    auto* effect = ParticleSystemManager::Instance()->PlaySystemOnce(name, &parent);
    if (effect) effect->GetTransform().SetLocalScale(Vector3(1));
}

std::string Selling::PriceText(const ShopItem* item) {
    const ShopPriceReal* price = item ? item->CachedShopPriceReal() : nullptr;
    return price ? price->PriceString() : "";
}

void Selling::ShowPrice(const ShopItem* item, vx2dTextMesh& label, SceneObject& spinner) {
    label.SetText(PriceText(item));
    // Whatever dresses the price, such as the line through an old one, goes with it.
    label.GetObject().SetActive(!label.Text().empty());
    // With a price text only the label shows, with an item but no text only the spinner, and with
    // no item neither.
    spinner.SetActive(item && label.Text().empty());
}

void Selling::BuyFromStore(ShopItem* item, Callback<const Transaction&> onSuccess) {
    ShopManager::Buy(item, CurrencyType::Real,
                     [=](const PurchaseResult& transaction) { Conclude(transaction, onSuccess); });
}

void Selling::BuyWhileBusy(ShopItem* item, Callback<const Transaction&> onSuccess) {
    GUIManager::ShowLoadingScreen();
    ShopManager::Buy(item, CurrencyType::Real, [=](const PurchaseResult& transaction) {
        // Taken down before the result is examined, so that a null or failed purchase does not
        // leave the overlay up.
        GUIManager::HideLoadingScreen();
        Conclude(transaction, onSuccess);
    });
}

void Selling::ShowVideo(Callback<ShowVideoStatus> onFinished) {
    AdvertisingManager::ShowVideo([onFinished](ShowVideoStatus status) {
        if (status == ShowVideoStatus::NoInternetAvailable) GUIManager::ShowPopup(PopupType::NoInternet, true);
        if (status == ShowVideoStatus::NoVideoAvailable) GUIManager::ShowPopup(PopupType::NoVideo, true);
        onFinished(status);
    });
}

void Selling::ShowVideo(const GUIPopup& popup, Callback<ShowVideoStatus> onFinished) {
    GUIManager::InputDisable(&popup);
    // The reference is tested when the video ends, as the popup may be gone by then. Input is
    // given back before onFinished, which may hide the popup.
    ShowVideo([lock = Ref(popup), onFinished](ShowVideoStatus status) {
        if (lock) GUIManager::InputEnable(lock.Get());
        onFinished(status);
    });
}

void Selling::OfferForVideoOrCoins(SceneObject& videoFace, SceneObject& coinsFace, vx2dTextMesh& priceLabel,
                                   const ShopPriceCoins* price) {
    const bool isMember = SubscriptionManager::IsSubscriptionActive();
    videoFace.SetActive(!isMember);
    coinsFace.SetActive(isMember);
    // For non-members the label keeps whatever text it had, and a missing price is not logged.
    if (!isMember) return;
    if (!price) Log::Warning("The catalogue lacks what {} is to sell", coinsFace.Name());
    priceLabel.SetText(price ? ToText(price->Price()) : "");
}

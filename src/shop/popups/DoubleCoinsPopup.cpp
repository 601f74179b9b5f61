/*
 * Sells one store item against a countdown, and closes when the time runs out or the purchase has
 * settled. Initialize starts the timer and Update advances it by unscaled time, so slowing the
 * game does not stretch the offer. The price is drawn by Show and again when the store's price
 * changes.
 */
#include "shop/popups/DoubleCoinsPopup.h"

#include "audio/AudioManager.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "frame/data/Settlement.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/offers/ProposalsManager.h"
#include "meta/offers/X2CoinsProposal.h"
#include "shop/ShopManager.h"
#include "shop/items/ShopItem.h"
#include "shop/popups/Selling.h"
#include "shop/prices/ShopPriceReal.h"

REGISTER(DoubleCoinsPopup)

void DoubleCoinsPopup::Initialize(float time) {
    popupTimer = Timer(time);
    popupTimer.Start([this] { Hide(); });
}

void DoubleCoinsPopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    SetPrice();
    Selling::PlayEffect(ParticleSystemKeys::FX_POPUP_DOUBLECOINS_SPARKLE, *effectParentTransform);
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void DoubleCoinsPopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(buyButton->OnClick, &DoubleCoinsPopup::BuyButton_OnClick);
    if (const ShopItem* item = ItemOnSale())
        Listen(item->CachedShopPriceReal()->OnPriceChanged, &DoubleCoinsPopup::SetPrice);
}

void DoubleCoinsPopup::Update() {
    if (!popupTimer.IsStarted()) return;
    timerLabel->SetText(Timer::GetTimeHHMMSS(std::max(popupTimer.LeftTime(), 0.0f)));
    popupTimer.Update(Time::UnscaledDelta());
}

ShopItem* DoubleCoinsPopup::ItemOnSale() const {
    // Null when the template is unset or the catalogue has no item with its id.
    return doubleCoinsShopItem ? ShopManager::FindItem(doubleCoinsShopItem->ShopItemID()) : nullptr;
}

void DoubleCoinsPopup::SetPrice() {
    if (!ItemOnSale()) return;
    Selling::ShowPrice(ItemOnSale(), *priceLabel, *loadingRoot);
    // Must follow ShowPrice, which is handed loadingRoot: the price is visible exactly when the
    // loading sign is not.
    priceRoot->SetActive(!loadingRoot->IsActiveSelf());
}

void DoubleCoinsPopup::BuyButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    Selling::BuyFromStore(ItemOnSale(), [popup = Ref(this)] {
        ProposalsManager::Instance()->UseUp<X2CoinsProposal>();
        // The popup may be gone by the time the purchase settles, hence the Ref and the check.
        AfterSettling([popup] {
            if (IsLive(popup)) popup->Hide();
        });
    });
}

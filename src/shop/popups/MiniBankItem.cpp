/*
 * Draws one coin pack and sells it through an ordinary or a members' button. Initialize has to run
 * before any click or PlayVipAnimation, since these read the packs that it keeps. Both buttons end
 * in BuyPack, which differs only in the pack it is given, and whose follow-up work waits until the
 * purchase has settled.
 */
#include "shop/popups/MiniBankItem.h"

#include "audio/AudioManager.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "frame/data/Settlement.h"
#include "frame/util/StuffUtility.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUILayouter.h"
#include "gui/core/GUIPopup.h"
#include "gui/toolkit/vx2dSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "shop/items/MiniBankInfo.h"
#include "shop/popups/Selling.h"
#include "shop/subscription/SubscriptionManager.h"

using namespace AnalyticsKeys;

REGISTER(MiniBankItem)

namespace {

constexpr auto MOST_POPULAR_SPRITE_NAME = "best_popular_ribbon";
constexpr auto BEST_VALUE_SPRITE_NAME = "best_value_ribbon";

}  // namespace

void MiniBankItem::Initialize(GUIPopup& activePopup, MiniBankInfo& pack, MiniBankInfo* vipPack) {
    cachedPopup = activePopup;
    info = pack;
    // May be null, when the catalogue has no members' pack of this size.
    infoVip = vipPack;

    coinsSprite->SetSprite(pack.SpriteName());
    Selling::PlayEffect(ParticleSystemKeys::FX_COIN_CHEST_SPARKLE, coinsSprite->GetTransform());
    // A pack that is both popular and best value gets the popular ribbon. One that is neither
    // still gets a sprite here, but the next line hides the label object.
    itemStatusSprite->SetSprite(pack.IsMostPopular() ? MOST_POPULAR_SPRITE_NAME : BEST_VALUE_SPRITE_NAME);
    mostPopularLabelObject->SetActive(pack.IsMostPopular() || pack.IsBestValue());
    UpdateBuyButtons();
    UpdateLabels();
}

void MiniBankItem::PlayVipAnimation(bool isShow) {
    // Without a members' pack the ordinary button has to stay, or the row could not be bought at
    // all.
    if (!infoVip) return;
    // A member must not reach the dearer button, not even around the edge of their own.
    buyButton->GetObject().SetActive(false);
    if (isShow) return buttonControl->ShowImmediately();
    buttonControl->Show();
    Selling::PlayEffect(ParticleSystemKeys::FX_SCREENSLOT_BUTTON_SHINE, *sprite);
}

void MiniBankItem::OnEnable() {
    // The packs are looked up at the click and not here, so listening may begin before Initialize
    // has set them.
    Listen(buyButton->OnClick, [this] { BuyPack(*info); });
    Listen(vipBuyButton->OnClick, [this] { BuyPack(*infoVip); });
}

void MiniBankItem::UpdateBuyButtons() {
    Selling::ShowPrice(info.Get(), *labelBucks, *buttonBucksLoading);
    // The ordinary price is drawn twice: on its own button, and as the old price beside the
    // members' one.
    Selling::ShowPrice(info.Get(), *vipOldPriceLabel, *vipOldPriceLoading);
    Selling::ShowPrice(infoVip.Get(), *vipSalePriceLabel, *vipSalePriceLoading);
}

void MiniBankItem::UpdateLabels() {
    valueLabel->SetText(StuffUtility::GetShortNumber(info->CoinsValue()));
    StartRoutine(StuffUtility::FixedCellByText(valueCell, valueLabel));
    freeValueLabel->SetText(fmt::format("+ {} free", StuffUtility::GetShortNumber(info->FreeCoinsValue())));
    // Without a bonus the label is hidden, so that it does not promise zero free coins.
    freeValueLabel->GetObject().SetActive(info->FreeCoinsValue() > 0);
}

void MiniBankItem::BuyPack(MiniBankInfo& pack) {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    // The callback holds the popup and the size but neither the row nor the pack, so it does not
    // depend on the row outliving the purchase.
    Selling::BuyWhileBusy(
        &pack, [popup = cachedPopup, size = pack.GetMiniBankItemType()](const Transaction& transaction) {
            // Reported once the purchase is saved, after the store's own reports of it.
            if (transaction.transactionState == QvTransactionState::Purchased) {
                // Restored purchases are not reported. The size was captured at the click, but the
                // other values are read when this runs.
                AfterSettling([size] {
                    StatisticsManager::SendAnalytics(
                        EngineAnalitics::PURCHASE_PACK_OF_COINS,
                        {{ParametersKeys::PACK_VALUE, EnumName(size)},
                         {ParametersKeys::MATCH_COUNT, StatisticsManager::MatchCount()},
                         {ParametersKeys::MINUTES_IN_GAME, StatisticsManager::MinutesInGame()},
                         {ParametersKeys::SUBSCRIPTION_VALUE, SubscriptionManager::IsSubscriptionActive()}});
                });
            }
            AfterSettling([popup] {
                if (IsLive(popup)) popup->Hide();
            });
        });
}

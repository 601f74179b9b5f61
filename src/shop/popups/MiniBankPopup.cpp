/*
 * Fills the cells with rows of coin packs and sells the removal of adverts beside them. Show
 * creates the rows first, then lays them out, and only then reveals the members' prices, which
 * needs the finished list of rows. The reveal is staged once, with input disabled, and IsVipActive
 * remembers it, so later openings show those prices at once.
 */
#include "shop/popups/MiniBankPopup.h"

#include "audio/AudioManager.h"
#include "frame/data/Settlement.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUILayouter.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"
#include "shop/ShopManager.h"
#include "shop/popups/MiniBankItem.h"
#include "shop/popups/Selling.h"
#include "shop/subscription/SubscriptionManager.h"

using namespace AnalyticsKeys;

REGISTER(MiniBankPopup)

namespace {

constexpr float RevealDelay = 0.4f;
constexpr float RevealInterval = 0.05f;

// A null result matters differently to CreateRow's two calls: without the ordinary pack there is
// no row, without the members' pack the row keeps its ordinary price only.
MiniBankInfo* FindPack(const std::vector<MiniBankInfo*>& packs, MiniBankItemType size) {
    const auto pack = std::ranges::find(packs, size, &MiniBankInfo::GetMiniBankItemType);
    if (pack != packs.end()) return *pack;
    Log::Warning("The catalogue lacks a pack of size {}", EnumName(size));
    return nullptr;
}

}  // namespace

void MiniBankPopup::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    // The rows have to exist before the layout calls below, which would otherwise arrange empty
    // cells.
    for (std::size_t i = 0; i < itemCells.size(); ++i) CreateRow(*itemCells[i], itemOrder[i]);
    rootLayout->ResetLayouter();
    rootLayout->Initialize();
    rootLayout->UpdateLayout();
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);

    const bool isMember = SubscriptionManager::IsSubscriptionActive();
    if (isMember) ShowVipPrices();

    // Members see the button as bought even if they never paid for this item.
    if (const ShopItem* noAds = ShopManager::CachedNoAds()) return UpdateNoAdsButton(isMember || noAds->IsBought());
    Log::Warning("The catalogue lacks the no-adverts item");
    noAdsButton->GetObject().SetActive(false);
}

void MiniBankPopup::OnLoaded() {
    // Show indexes itemOrder by cell, so a shorter list would be read past its end.
    if (itemCells.size() != itemOrder.size()) throw std::invalid_argument("itemOrder must name a pack for each cell");
}

void MiniBankPopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(noAdsButton->OnClick, &MiniBankPopup::NoAdsButton_OnClick);
}

void MiniBankPopup::CreateRow(GUILayoutCell& cell, MiniBankItemType size) {
    MiniBankInfo* pack = FindPack(ShopManager::MiniBankInfos(), size);
    // The cell stays empty and the remaining rows are still created.
    if (!pack) return;

    MiniBankItem& row = Instantiate(*miniBankItemTemplate, &cell.GetTransform());
    row.GetObject().SetName(EnumName(size));
    cell.LayoutHandlerObjects().emplace_back(row.RootLayouter().GetObject());
    row.Initialize(*this, *pack, FindPack(ShopManager::MiniBankVipInfos(), size));
    miniBankItems.emplace_back(row);
}

void MiniBankPopup::ShowVipPrices() {
    if (IsVipActive) {
        for (const auto& row : miniBankItems) row->PlayVipAnimation(true);
    } else {
        StartRoutine(RevealVipPrices());
    }
}

Routine MiniBankPopup::RevealVipPrices() {
    GUIManager::InputDisable(this);
    co_await Seconds(RevealDelay);
    // Row i starts at about 0.4 + 0.05 * i seconds. With four rows the last starts at 0.55 and
    // input returns at about 0.6.
    for (const auto& row : miniBankItems) {
        row->PlayVipAnimation(false);
        co_await Seconds(RevealInterval);
    }
    // Set after the last row, so a reveal that did not reach its end is staged again next time.
    IsVipActive = true;
    GUIManager::InputEnable(this);
}

void MiniBankPopup::UpdateNoAdsButton(bool isBought) {
    if (!isBought) return Selling::ShowPrice(ShopManager::CachedNoAds(), *noAdsLabel, *buttonNoAdsLoading);
    // ShowPrice is skipped for a bought item, so the label and the loading sign, which it would
    // have handled, are set here by hand.
    noAdsLabel->SetText("Bought");
    noAdsLabel->GetObject().SetActive(true);
    noAdsButton->SetEnabled(false);
    buttonNoAdsLoading->SetActive(false);
}

void MiniBankPopup::NoAdsButton_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS3);
    Selling::BuyWhileBusy(ShopManager::CachedNoAds(), [popup = Ref(this)](const Transaction& transaction) {
        // Reported once the purchase is saved, after the store's own reports of it.
        if (transaction.transactionState != QvTransactionState::Restored) {
            // A restored purchase is no new sale and sends no event.
            AfterSettling([] {
                StatisticsManager::SendAnalytics(EngineAnalitics::PURCHASE_NOADS,
                                                 {{ParametersKeys::MINUTES_IN_GAME, StatisticsManager::MinutesInGame()},
                                                  {ParametersKeys::MATCH_COUNT, StatisticsManager::MatchCount()}});
            });
        }
        // Runs for restored purchases too. The popup stays open and only its button changes, since
        // coins can still be bought.
        AfterSettling([popup] {
            if (IsLive(popup)) popup->UpdateNoAdsButton(true);
        });
    });
}

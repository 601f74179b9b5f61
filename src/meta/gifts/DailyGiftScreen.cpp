/*
 * Builds the calendar's cells around the current gift number, shows that gift on the large panel
 * and pays it out on a claim. The claim goes through one settlement, which uses up the menu's
 * offer, gives the reward and, for a chest, records a roulette prize as owed. Input is disabled
 * from the press on and must be given back on each way out: a failed payment, the delayed Close
 * after coins, or the roulette's opening after a chest.
 */
#include "meta/gifts/DailyGiftScreen.h"

#include "audio/AudioManager.h"
#include "engine/core/Text.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/app/Scheduler.h"
#include "frame/data/Settlement.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUIManager.h"
#include "gui/core/LocalisationManager.h"
#include "gui/core/LocalizationKeys.h"
#include "gui/toolkit/vx2dBaseSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "meta/gifts/DailyGiftProposal.h"
#include "meta/gifts/GUIDailyGiftCell.h"
#include "meta/gifts/GiftManager.h"
#include "meta/offers/ProposalsManager.h"
#include "meta/roulette/RouletteManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "services/analytics/AnalyticsKeys.h"

using namespace AnalyticsKeys;

REGISTER(DailyGiftScreen)

namespace {

// The type is the cell type's name for a chest, but the amount for the other gifts.
void ReportClaim(AnalyticsValue type) {
    StatisticsManager::SendAnalytics(EngineAnalitics::DAILY_GIFT_CLAIM, {{ParametersKeys::TYPE, std::move(type)}});
}

const PayingFlow DailyGiftFlow{"daily-gift"};
/// The chest of the day's gift, whose prize is drawn as the gift is paid.
const PayingFlow GiftChestFlow{"gift-chest"};

}  // namespace

void DailyGiftScreen::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    GUIScreen::Show(std::move(onFinished), immediately, delay, callInvokes);
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_DAILYGIFT_SPARKLE,
                                                      &mainRewardSprite->GetTransform());
    InitializeCells();
    // No cell is current when the calendar does not match the places on the screen or its number
    // lies beyond them. The button is then disabled, as ClaimButton_OnClick uses the current cell
    // without a check.
    if (!currentDailyGiftCell) {
        claimButton->SetEnabled(false);
        return;
    }

    const DailyGiftInfo& gift = currentDailyGiftCell->CellInfo();
    mainRewardSprite->SetSprite(gift.activeIconSpriteName);
    mainRewardSpriteDisabled->SetSprite(gift.secondIconSpriteName);
    mainRewardTopLabel->SetText(LocalisationManager::Instance()->GetTextByKey(LocalizationKeys::DAILY_GIFT_INFO_TODAY));
    ShowPanelAmount(gift.value);
}

void DailyGiftScreen::SetNextrewardInfo() {
    // Empty under the same conditions as the current cell, as InitializeCells sets the two
    // together.
    if (!nextDailyGiftCell) return;
    const DailyGiftInfo& gift = nextDailyGiftCell->CellInfo();
    mainRewardSprite->SetSprite(gift.mainIconSpriteName);
    // Gift numbers count from zero and the label from one: while gift 2 is current, the next one
    // is shown as day 4.
    mainRewardTopLabel->SetText(LocalisationManager::Instance()->GetTextByKey(LocalizationKeys::DAILY_GIFT_INFO_DAY) +
                                ToText(GiftManager::CurrentGiftNumber() + 2));
    mainRewardLabelBackSprite->SetColor(disableRewardLabelBackColor);
    mainRewardLabelSprite->SetColor(disableLabelBackColor);
    ShowPanelAmount(gift.value);
}

void DailyGiftScreen::DisableCurrentRewatdInfo() {
    mainRewardLabelBackSprite->SetColor(disableRewardLabelBackColor);
    mainRewardSprite->GetObject().SetActive(false);
    mainRewardSpriteDisabled->GetObject().SetActive(true);
    mainRewardTopLabel->SetText(
        LocalisationManager::LocalizedStringOrSource(LocalizationKeys::DAILY_GIFT_INFO_CLAIMED));
    // Zero hides the amount's background too, see ShowPanelAmount.
    ShowPanelAmount(0);
}

void DailyGiftScreen::OnEnable() {
    Listen(claimButton->OnClick, &DailyGiftScreen::ClaimButton_OnClick);
    Listen(GiftManager::OnSequenceRefreshed, &DailyGiftScreen::ReinitializeCells);
}

void DailyGiftScreen::Start() {
    claimButtonDisabled->SetActive(false);
    mainRewardSpriteDisabled->GetObject().SetActive(false);
}

void DailyGiftScreen::InitializeCells() {
    // Each gift needs a place of its own. On a mismatch no cells are made, and Show has to cope
    // without a current one.
    if (GiftManager::Instance()->CurrentGiftsSequence().size() != parentCells.size()) return;

    using enum DailyGiftCellDayType;
    const int today = GiftManager::CurrentGiftNumber();
    const int dayCount = static_cast<int>(parentCells.size());
    for (int day = 0; day < dayCount; ++day) {
        GUIDailyGiftCell& cell = Instantiate(*dailyGiftCellTemplate);
        cell.Initialize(*parentCells[day], day, day < today ? Previous : day == today ? Current : Next);
        dailyGiftCells.emplace_back(cell);
        if (day == today) currentDailyGiftCell = cell;
    }
    // Wraps round at the end: with seven places and gift 6 current, the next cell is the first.
    if (currentDailyGiftCell) nextDailyGiftCell = dailyGiftCells[(today + 1) % dayCount];
}

// Runs when the calendar is replaced. The existing cells are kept and given their new gifts by
// position, all as days still to come.
void DailyGiftScreen::ReinitializeCells() {
    int day = 0;
    for (const Ref<GUIDailyGiftCell>& cell : dailyGiftCells) cell->Reinitialize(day++, DailyGiftCellDayType::Next);
}

void DailyGiftScreen::ShowPanelAmount(int value) const {
    GUIDailyGiftCell::ShowAmount(mainRewardLabels, value);
    // A gift without an amount, such as one with a value of 0, gets no empty plate behind the
    // label.
    mainRewardLabelSprite->GetObject().SetActive(value > 0);
}

// Two separate objects stand for the button's two looks, so they have to be switched together.
void DailyGiftScreen::DisableClaimButton() const {
    claimButtonDisabled->SetActive(true);
    claimButton->GetObject().SetActive(false);
}

void DailyGiftScreen::ClaimButton_OnClick() {
    // Prevents a second press while the claim is settled and the screen makes its way out.
    GUIManager::InputDisable(this);
    // Kept from before the settlement, so that the undo and the event below speak of the gift that
    // was claimed even if the current number has moved on.
    const int today = GiftManager::CurrentGiftNumber();

    // A copy: claiming the last gift fills the cells with the next calendar.
    const DailyGiftInfo gift = currentDailyGiftCell->CellInfo();
    // Marked before settling, because afterwards the cell may already hold a gift of the next
    // calendar. A failed payment takes the mark back.
    currentDailyGiftCell->MakeClaimed();
    const bool isChest = gift.cellType == DailyGiftCellType::Chest;
    // The offer too is used up at once, or quitting before the screen has closed would leave tomorrow's gift on offer.
    const Settled settled =
        Settle({.flow = DailyGiftFlow,
                .price = [](const Settling&) { ProposalsManager::Instance()->UseUp<DailyGiftProposal>(); },
                .goods =
                    [&](const Settling& settling) {
                        GiftManager::GiveReward(gift, settling);
                        // Owed inside the day's own settlement, so the chest's prize goes with the
                        // gift instead of waiting for the roulette to open.
                        if (isChest) RouletteManager::OwePrize(GiftChestFlow);
                    },
                .claim = GiftManager::TodaysClaim()});
    // Everything below, from the event to the report, happens only for a gift that was paid.
    if (!IsPaid(settled)) {
        // As it was: the player has been told, and may try again.
        currentDailyGiftCell->Reinitialize(today, DailyGiftCellDayType::Current);
        GUIManager::InputEnable(this);
        return;
    }
    OnGiftClaimed(today);
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_DAILYGIFT_INCOME,
                                                      &mainRewardSprite->GetTransform());
    AudioManager::PlayAudioWithKey(AudioKeys::UI::CLAIMCOINS);
    DisableClaimButton();

    if (isChest) {
        isRouletteReward = true;
        // The roulette is opened once the closing animation has run; its own callback then starts
        // the opening one.
        GUIManager::CloseAnimation(Bind(this, &DailyGiftScreen::OpenRoulette));
        ReportClaim(EnumName(gift.cellType));
    } else {
        // Leaves the effect and the claimed look on view for timeToClose, one second by default.
        // Input stays disabled until Close.
        Scheduler::Instance()->CallMethodWithDelay(this, &DailyGiftScreen::Close, timeToClose);
        ReportClaim(gift.value);
    }
}

void DailyGiftScreen::OpenRoulette() {
    // This screen is on its way out by then, so the callback is not bound to it.
    GUIManager::ShowScreen(GUIScreenType::Roulette, nullptr, false, [sender = Ref(*this)] {
        OnRouletteOpen();
        // The reference is checked because this screen may be gone by now; the opening animation
        // has to play either way.
        if (sender) GUIManager::InputEnable(sender.Get());
        GUIManager::OpenAnimation();
    });
}

// Ends a visit that paid coins. It releases the input that ClaimButton_OnClick disabled under the
// same owner, then leaves the screen.
void DailyGiftScreen::Close() {
    GUIManager::InputEnable(this);
    GUIManager::HideActiveScreen();
}

/*
 * Runs the menu's two booster buttons, its proposal tab and the tutorial that points at a booster.
 * Show resets the boosters, brings the proposals up to date and sets up all three; from then on
 * clicks and the proposals' update event drive the changes. A click on a booster leads to Choose,
 * which arms it from stock or after a settled coin purchase, and SetChosen keeps its flag and its
 * looks in step. The tab is always drawn from the active proposal, and LateUpdate writes the
 * countdown into its caption while a free chest is waiting.
 */
#include "screens/hud/MenuScreenElements.h"

#include "audio/AudioManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/DebugGui.h"
#include "flight/consumables/ConsumableHearth.h"
#include "flight/consumables/ConsumableInfo.h"
#include "flight/consumables/ConsumablesManager.h"
#include "flight/effects/ParticleSystemHandler.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "frame/app/CustomGUI.h"
#include "frame/app/GameManager.h"
#include "frame/data/CustomPlayerPrefs.h"
#include "frame/data/Settlement.h"
#include "frame/util/ArrayExtention.h"
#include "gui/core/GUILayouter.h"
#include "gui/core/GUIManager.h"
#include "gui/core/LocalisationManager.h"
#include "gui/core/LocalizationKeys.h"
#include "gui/toolkit/vx2dBaseSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "levels/GameSettings.h"
#include "meta/offers/FreeChestWaitProposal.h"
#include "meta/offers/ProposalsManager.h"
#include "meta/roulette/RouletteManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/vibration/QvVibrationManager.h"
#include "screens/hud/UniversalScreen.h"
#include "services/analytics/AnalyticsKeys.h"
#include "shop/ShopManager.h"
#include "shop/prices/ShopPriceCoins.h"
#include "shop/subscription/SubscriptionManager.h"

REGISTER(MenuScreenElements)

namespace {

const PayingFlow FreeChestFlow{"free-chest"};
/// What the debug overlay gives.
const PayingFlow DebugCoinsFlow{"debug-gifts", PayingFlow::ForDevelopment};

// The result can be null, so callers test it before use; the dynamic_cast in the debug page passes
// a null through as null.
ConsumableObject* StockOf(ConsumablesType type) {
    return ConsumablesManager::Instance()->Find(type);
}

/// Null if the player can afford none.
ConsumableInfo* RandomAffordableItem() {
    std::vector<ConsumableInfo*> items = ShopManager::Consumables();
    // Filtered before the draw, so that one draw is enough and it can only land on something
    // affordable.
    std::erase_if(items, [](const auto& item) { return !item->CanBuy(CurrencyType::Coins); });
    return ArrayExtention::RandomObject(items);
}

// Having no active proposal reads as None, which SetProposal turns into a hidden tab.
MenuProposalType ActiveProposalType() {
    const MenuProposalBase* proposal = ProposalsManager::Instance()->ActiveMenuProposal();
    return proposal ? proposal->ProposalType() : MenuProposalType::None;
}

/// The menu's effects loop, so they never return to their pool.
void Remove(Ref<ParticleSystemHandler>& effect) {
    // The reference is cleared at the end, so a second call, or one before any effect was played,
    // does nothing.
    if (!effect) return;
    effect->Stop();
    Destroy(effect->GetObject());
    effect = nullptr;
}

}  // namespace

void MenuScreenElements::Show() {
    // Clears what the last visit to the menu left behind. It has to come before the loop below,
    // which arms the bought boosters again.
    ConsumablesButtonDeactivate();
    backSprite->SetSprite(spriteDaily);
    consumablesLayouter->SetActive(StatisticsManager::IsSecondTutorialPhaseComplete());
    upgradeTutorialFingerAnimation->GetObject().SetActive(false);
    upgradeTutorialFade->SetActive(false);
    if (tapToStartAnimationObject) tapToStartAnimationObject->SetActive(false);

    // Updated first, since the queued popup and the tab below both depend on the current
    // proposals.
    ProposalsManager::Instance()->UpdateProposals();
    ProposalsManager::Instance()->ShowQueuePopup();
    // Only a heart stock that exists and stands at zero opens the bank; a missing one does not.
    if (const ConsumableObject* hearts = StockOf(ConsumablesType::Heart); hearts && hearts->Count() == 0) {
        GUIManager::ShowPopup(PopupType::HeartsBankPopup);
    }
    UpdateProposalTab(true);

    for (Booster* booster : {&magnet, &shield}) {
        // Arming comes before ShowStockAndPrice, which reads isActivated to choose between the
        // free and the priced look.
        if (const ConsumableObject* stock = StockOf(booster->type); stock && stock->IsBought())
            ConsumableButtonActivate(*booster);
        ShowStockAndPrice(*booster);
    }
    // Must come before the tutorial, which may switch buttons off again.
    EnableButtons();
    ShowUseBoosterTutorial();
    menuElementsControl->Show();
}

void MenuScreenElements::Hide() {
    menuElementsControl->Hide();
}

bool MenuScreenElements::isChestActive() {
    return ProposalsManager::Instance()->IsIngameChestAvailable();
}

bool MenuScreenElements::isDiamondActive() {
    return SubscriptionManager::IsSubscriptionActive();
}

void MenuScreenElements::ProposalButtonTab_OnClick() {
    AudioManager::PlayAudioWithKey(AudioKeys::UI::ROLLUP);
}

Routine MenuScreenElements::CheckCoinsRewardEndOfFrame() {
    // Waits until the frame is over, so the layout is worked out from everything that changed
    // during it.
    co_await EndOfFrame();
    rootLayouter->UpdateLayout();
}

void MenuScreenElements::OnEnable() {
    Listen(proposalButton->OnClick, &MenuScreenElements::ProposalButton_OnClick);
    // Both buttons share one handler, and the lambda says which booster was meant.
    Listen(magnet.button->OnClick, [this] { ConsumableButton_OnClick(magnet); });
    Listen(shield.button->OnClick, [this] { ConsumableButton_OnClick(shield); });
    Listen(ProposalsManager::OnUpdateProposal, [this] { UpdateProposalTab(true); });
    Listen(CustomGUI::OnDebugGUI(), &MenuScreenElements::CustomGUI_OnDebugGUI);
}

void MenuScreenElements::LateUpdate() {
    // Asked anew each frame, so that a countdown can never write over the caption of the offer that follows it.
    const auto* wait = dynamic_cast<const FreeChestWaitProposal*>(ProposalsManager::Instance()->ActiveMenuProposal());
    // With no proposal, or one of another kind, the cast gives null and the caption set by
    // SetProposal stays.
    if (const Timer* timer = wait ? wait->ProposalTimer() : nullptr)
        proposalLabel->SetText(Timer::GetTimeHHMMSS(timer->LeftTime()));
}

void MenuScreenElements::ConsumableButton_OnClick(Booster& booster) {
    // A click outside the menu is dropped before it can buy anything or end the tutorial.
    if (!UniversalScreen::IsInMenu()) return;
    if (booster.isActivated) {
        AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_X_V1);
    } else {
        GameManager::PlayVibration(VibrationType::ImpactLight);
        AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTONUPGRADE1);
        Choose(booster);
    }
    // Any booster click in the menu ends the tutorial, even one that found the booster already
    // armed or led to the bank popup.
    RemoveTutorial();
}

// Tries three ways in turn: available stock arms the booster at once, otherwise it is bought with
// coins, and otherwise the small bank opens. With no stock, a price of 300 and 200 coins, the
// player gets the bank popup and the booster stays unarmed.
void MenuScreenElements::Choose(Booster& booster) {
    const Ref<ConsumableObject> stock = StockOf(booster.type);
    if (!stock) return;
    // This may run after Choose has returned, so it holds its own copy of the stock reference. The
    // booster may be held by reference because it is a member of the screen, magnet or shield, and
    // not a local.
    const auto arm = [this, &booster, stock] {
        stock->SetIsBought(true);
        ConsumableButtonActivate(booster);
    };

    ConsumableInfo* item = ShopManager::FindConsumable(booster.type);
    if (stock->IsAvailable()) {
        arm();
    } else if (item && item->CanBuy(CurrencyType::Coins)) {
        ShopManager::Buy(
            item, CurrencyType::Coins, Bind(this, [&booster, arm](const PurchaseResult& transaction) {
                // A missing result and a failed purchase both leave the booster as it was, ready
                // for another click.
                if (!transaction || !transaction->IsSuccessful()) return;
                // Armed in memory alone, and reported, only once the purchase is saved.
                AfterSettling([&booster, arm, isNew = transaction->transactionState == QvTransactionState::Purchased] {
                    arm();
                    // Every successful transaction arms the booster, but only one in the Purchased
                    // state is reported. The flag was copied beforehand, so the transaction itself
                    // is not needed by now.
                    if (!isNew) return;
                    StatisticsManager::SendAnalytics(
                        booster.buyEvent,
                        {{AnalyticsKeys::ParametersKeys::MATCH_COUNT, StatisticsManager::MatchCount()},
                         {AnalyticsKeys::ParametersKeys::MINUTES_IN_GAME, StatisticsManager::MinutesInGame()}});
                });
            }));
    } else {
        GUIManager::ShowPopup(PopupType::MiniBank);
    }
}

void MenuScreenElements::ConsumableButtonActivate(Booster& booster) {
    // The handle is kept because the effect loops until Remove stops it. Storing a new one over a
    // playing effect would lose the means to end it, so Show deactivates the boosters before
    // arming them.
    booster.effect = ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::FX_MAINMENU_ACTIVE_BOOSTER,
                                                                       booster.effectTransform.Get());
    SetChosen(booster, true);
}

void MenuScreenElements::ConsumablesButtonDeactivate() {
    // Safe to repeat in any state is not needed here: Remove skips an absent effect, and SetChosen
    // simply writes the plain look again.
    for (Booster* booster : {&shield, &magnet}) {
        Remove(booster->effect);
        SetChosen(*booster, false);
    }
}

// Changes the flag together with everything that shows it. Setting isActivated elsewhere would let
// the button, sprites and text colours drift away from it.
void MenuScreenElements::SetChosen(Booster& booster, bool isChosen) {
    booster.isActivated = isChosen;
    booster.button->SetEnabled(!isChosen);
    booster.sprite->SetSprite(isChosen ? booster.spriteDisabledName : booster.spriteName);
    booster.coinSprite->SetSprite(isChosen ? coinSpriteDisabledName : coinSpriteName);
    const Color color = isChosen ? disabledConsumableColor : enabledConsumableColor;
    booster.label->SetColor(color);
    booster.freeLabel->SetColor(color);
}

void MenuScreenElements::ShowStockAndPrice(Booster& booster) {
    const ConsumableInfo* item = ShopManager::FindConsumable(booster.type);
    // Without an item or a coin price the label keeps the text it had.
    if (const ShopPriceCoins* price = item ? item->GetShopPriceCoins() : nullptr)
        booster.label->SetText(fmt::format("{}", price->Price()));

    const ConsumableObject* stock = StockOf(booster.type);
    // Stock that is available and not yet armed shows the free look. Once the booster is armed, or
    // when there is no stock, the priced look is shown instead.
    const bool isFree = stock && stock->IsAvailable() && !booster.isActivated;
    booster.free->SetActive(isFree);
    booster.notFree->SetActive(!isFree);
}

// Does not look at isActivated, so the button of an armed booster is enabled too; a click on it
// then plays a sound and chooses nothing.
void MenuScreenElements::EnableButtons() {
    for (const Ref<vx2dUIItem>& button : {shield.button, magnet.button, proposalButton}) button->SetEnabled(true);
}

void MenuScreenElements::ShowUseBoosterTutorial() {
    // Cleared ahead of the early return, so a blocker from an earlier visit cannot stay up.
    boosterTutorialBlocker->SetActive(false);
    if (!StatisticsManager::IsUseBoosterTutorialAvailable() || magnet.isActivated || shield.isActivated) return;

    upgradeTutorialFingerAnimation->GetObject().SetActive(true);
    if (StatisticsManager::IsFirstUseBoosterTutorialComplete) {
        // Only a reminder: the player is free to ignore it.
        if (const ConsumableInfo* item = RandomAffordableItem()) PointFingerAt(BoosterFor(item->GetConsumablesType()));
    } else {
        // The first lesson is binding: the blocker and the fade go up, and only the taught
        // booster's button stays enabled, with the proposal tab off as well.
        boosterTutorialBlocker->SetActive(true);
        upgradeTutorialFade->SetActive(true);
        const Booster& taught = BoosterFor(GameSettings::Instance().tutorialBoosterType);
        PointFingerAt(taught);
        for (const Ref<vx2dUIItem>& button : {shield.button, magnet.button, proposalButton})
            button->SetEnabled(button == taught.button);
    }
    OnTutorialBoosterStart();
    // RemoveTutorial acts only while this is set, so the lesson and the reminder both end with the
    // next booster click.
    isTutorialActive = true;
}

void MenuScreenElements::PointFingerAt(const Booster& booster) {
    Transform& finger = upgradeTutorialFingerAnimation->GetTransform();
    // The finger hangs under the button it points at and then moves to that button's origin, so
    // its place under the previous one does not matter.
    finger.SetParentKeepLocal(&booster.button->GetTransform());
    finger.SetLocalPosition({});
}

void MenuScreenElements::RemoveTutorial() {
    // Reads and clears the flag in one step, so the finish hook runs once for each tutorial
    // started, and ordinary clicks leave the buttons alone.
    if (!std::exchange(isTutorialActive, false)) return;
    upgradeTutorialFade->SetActive(false);
    boosterTutorialBlocker->SetActive(false);
    upgradeTutorialFingerAnimation->GetObject().SetActive(false);
    OnTutorialBoosterFinish();
    EnableButtons();
}

// Every type but Magnet gives the shield, so a third booster type would be taken for it without a
// warning.
MenuScreenElements::Booster& MenuScreenElements::BoosterFor(ConsumablesType type) {
    return type == ConsumablesType::Magnet ? magnet : shield;
}

void MenuScreenElements::SetProposal(MenuProposalType type) {
    // Done for every type, so the membership effect ends when another offer takes over, and a
    // redraw of the same offer replaces it without stacking a second one.
    Remove(particleDiamondMembership);
    switch (type) {
        case MenuProposalType::DailyGift:
            SetChestLook(spriteDaily, dailyGift);
            proposalLabel->SetText(LocalisationManager::LocalizedStringOrSource(LocalizationKeys::DAILY_GIFT));
            break;
        case MenuProposalType::FreeChest:
            SetChestLook(spriteChest, chestJump);
            proposalLabel->SetText(LocalisationManager::LocalizedStringOrSource(LocalizationKeys::FREE_CHEST));
            break;
        // No caption is set here, because LateUpdate writes the time left in every frame while
        // this proposal is active.
        case MenuProposalType::FreeChestWait: SetChestLook(spriteChest, chestNone); break;
        case MenuProposalType::DiamondMembership:
            diamondLayout->SetActive(true);
            freeChestLayout->SetActive(false);
            backSprite->SetSprite(spriteDiamond);
            particleDiamondMembership = ParticleSystemManager::Instance()->PlaySystemOnce(
                ParticleSystemKeys::FX_MAINMENU_VIP, effectVipTransform.Get());
            break;
        // The old look can stay, since the tab is hidden below.
        case MenuProposalType::None: break;
    }
    // A new player has no offer yet, and an empty tab would look broken.
    proposalButton->GetObject().SetActive(type != MenuProposalType::None);
}

void MenuScreenElements::SetChestLook(const std::string& backName, const std::string& animationName) {
    // The tab may have shown the membership before, so both layouts are set each time and never
    // just one.
    diamondLayout->SetActive(false);
    freeChestLayout->SetActive(true);
    backSprite->SetSprite(backName);
    chestAnimation->SetAnimation(0, animationName, true);
}

void MenuScreenElements::UpdateProposalTab(bool isActive) {
    // With false the tab is left as it is; it is not hidden.
    if (isActive) SetProposal(ActiveProposalType());
}

void MenuScreenElements::ProposalButton_OnClick() {
    const Ref<MenuProposalBase> proposal = ProposalsManager::Instance()->ActiveMenuProposal();
    // Asked again at the click, since the proposal the tab was drawn for may be gone by now.
    if (!proposal || !UniversalScreen::IsInMenu()) return;
    Log::Info("{}", EnumName(proposal->ProposalType()));

    switch (proposal->ProposalType()) {
        case MenuProposalType::DiamondMembership: GUIManager::ShowPopup(PopupType::Subscription); break;
        case MenuProposalType::FreeChest:
            // The prize must be owed before the roulette opens. If OwePrize returns false, neither
            // the screen nor the claim event follows.
            if (!RouletteManager::OwePrize(FreeChestFlow, [&] {
                    proposal->DisappearProposal();
                    StatisticsManager::IsOneMoreChestActive = true;
                }))
                break;
            GUIManager::ShowScreen(GUIScreenType::Roulette);
            StatisticsManager::SendAnalytics(AnalyticsKeys::EngineAnalitics::FREE_CHEST_CLAIM);
            break;
        case MenuProposalType::DailyGift:
            // The callback holds its own reference, so it acts on this gift even if another
            // proposal has become active by then.
            GUIManager::ShowScreen(GUIScreenType::Gift, [proposal] { proposal->AppearProposal(); });
            break;
        // A chest still waiting has nothing to give, so the click ends with the log line.
        case MenuProposalType::FreeChestWait:
        case MenuProposalType::None: break;
    }
}

void MenuScreenElements::CustomGUI_OnDebugGUI() {
    // Draws a square of 100 by 100 and tells whether it was pressed, so the checks below are also
    // what puts the buttons on the screen.
    const auto isPressed = [](const char* caption, float x, float y) {
        return DebugGui::Button({x, y, 100, 100}, caption);
    };

    if (isPressed("Add Coins", 300, 0))
        (void)Settle({.flow = DebugCoinsFlow,
                      .goods = [](const Settling& settling) { StatisticsManager::AddCoins(50000, settling); },
                      .claim = Claim::Nothing("a page for development, which gives as often as it is asked")});
    if (isPressed("Add Hearts", 400, 0)) {
        // The cast gives null for a missing stock as well as for one of another class, and then
        // nothing is settled.
        if (auto* hearts = dynamic_cast<ConsumableHearth*>(StockOf(ConsumablesType::Heart)))
            (void)Settle({.flow = DebugCoinsFlow,
                          .goods = [hearts](const Settling& settling) { hearts->AddHearths(settling); },
                          .claim = Claim::Nothing("a page for development, which gives as often as it is asked")});
    }
    if (isPressed("Reset prefs", 0, 200)) CustomPlayerPrefs::DeleteAll();
    // Opened without the callback that the tab passes, so AppearProposal is not requested from
    // here.
    if (isPressed("Gift Screen", 0, 400)) GUIManager::ShowScreen(GUIScreenType::Gift);
    // Opens the screen without owing a prize first, unlike a click on the free chest.
    if (isPressed("Roulette", 0, 500)) GUIManager::ShowScreen(GUIScreenType::Roulette);
    if (isPressed("Inivite", 100, 500)) GUIManager::ShowPopup(PopupType::Invite);
}

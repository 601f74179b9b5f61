#include "flight/consumables/ConsumableHearth.h"

#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/consumables/ConsumableInfo.h"
#include "frame/app/CustomDebug.h"
#include "frame/app/GameManager.h"
#include "frame/data/Stored.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/match/StageLevelStateMachineState.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/application/QvApplicationStateRegister.h"
#include "screens/popups/PausePopup.h"
#include "shop/ShopManager.h"

REGISTER(ConsumableHearth)

namespace {

/// The time that one heart takes to come back, from the data.
TimeSpan heartTime = TimeSpan::FromSeconds(1800);
/// No further ahead than one heart's time.
const Stored<DateTime> nextHeartDue{"consumable_hearth_appear_date_time",
                                    StoredRule::DueTime([] { return heartTime; })};
constexpr int HeartsInPack = 5;
/// Giving up above this height counts as a loss. The bear's throw alone stays below it.
constexpr float FreeQuitHeight = 30;

}  // namespace

void ConsumableHearth::OnLoaded() {
    if (secondsToRestoreOneHearth <= 0) throw std::invalid_argument("a heart takes time to come back");
    heartTime = TimeSpan::FromSeconds(secondsToRestoreOneHearth);
}

void ConsumableHearth::OnEnable() {
    Listen(QvApplicationStateRegister::OnApplicationEnteredBackground, [this](bool isBackgroundEntered) {
        if (!isBackgroundEntered) Initialize();
    });
    Listen(PausePopup::OnHomeButtonClick, &ConsumableHearth::PausePopup_OnHomeButtonClick);
    Listen(ConsumableInfo::OnConsumableBuy, &ConsumableHearth::ConsumableInfo_OnConsumableBuy);
    Listen(StageLevelStateMachineState::OnLevelStateEnter, [this](StageLevelStates state) {
        if (state == StageLevelStates::ResultLose) LoseHearth();
    });
}

void ConsumableHearth::Initialize() {
    ConsumableObject::Initialize();
    isActive = true;
    if (IsFull()) return;

    // Doubles, because a due time that was never stored lies two thousand years back.
    const DateTime now = GameManager::CurrentDateTime();
    const double overdue = (now - nextHeartDue.Get()).TotalSeconds();
    if (overdue <= 0) CustomDebug::Log("{}", -overdue);
    const double interval = secondsToRestoreOneHearth;
    const double dueCount = overdue > 0 ? std::floor(overdue / interval) + 1 : 0;
    for (int left = std::min(ToInt(dueCount), defaultHearthCount - Count()); left > 0; --left) {
        ShopManager::Buy(CachedConsumableInfo(), CurrencyType::Free);
    }
    if (!IsFull()) SetDateAndStartTimer(static_cast<float>(dueCount * interval - overdue));
}

DateTime ConsumableHearth::AppearDateTime() const {
    return nextHeartDue;
}

void ConsumableHearth::AddHearths() {
    AddCount(1);
    if (IsFull()) StopTimer();
}

void ConsumableHearth::LoseHearth() {
    // The tutorial's losses are free. Starting the clock for them would leave the bank counting down to a heart that
    // full hearts cannot take.
    if (!StatisticsManager::IsTutorialComplete()) return;
    if (Count() == defaultHearthCount) StartInterval();
    AddCount(-1);
}

void ConsumableHearth::FillHearth() {
    // The debug page may have filled them meanwhile.
    if (IsFull()) return;
    ShopManager::Buy(CachedConsumableInfo(), CurrencyType::Free, Bind(this, [this](const PurchaseResult& result) {
                         if (result && result->IsSuccessful() && !IsFull()) StartInterval();
                     }));
}

void ConsumableHearth::UpdateInternal(float deltaTime) {
    if (const auto timer = appearTimer) timer->Update(deltaTime);
}

void ConsumableHearth::SetDateAndStartTimer(float seconds) {
    nextHeartDue = GameManager::CurrentDateTime().AddSeconds(seconds);
    appearTimer = std::make_shared<Timer>(seconds);
    appearTimer->Start(Bind(this, &ConsumableHearth::FillHearth));
    OnStartTimer(appearTimer);
}

void ConsumableHearth::StopTimer() {
    if (appearTimer) appearTimer->Stop();
}

void ConsumableHearth::PausePopup_OnHomeButtonClick() {
    const auto& penguin = LevelsManager::CurrentLevel()->GetFlyingPenguinCharacter();
    if (penguin->GetTransform().Position().y > FreeQuitHeight) LoseHearth();
}

void ConsumableHearth::ConsumableInfo_OnConsumableBuy(const ConsumableInfo& item) {
    if (item.GetConsumablesType() == ConsumablesType::Heart) {
        AddHearths();
    } else if (item.GetConsumablesType() == ConsumablesType::HeartsMultyItem) {
        AddCount(HeartsInPack);
        StopTimer();
    }
}

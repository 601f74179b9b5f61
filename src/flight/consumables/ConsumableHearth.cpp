#include "flight/consumables/ConsumableHearth.h"

#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/consumables/ConsumableInfo.h"
#include "frame/app/CustomDebug.h"
#include "frame/app/GameManager.h"
#include "frame/data/Settlement.h"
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

const PayingFlow HeartRefillFlow{"heart-refill"};

/// The time that one heart takes to come back, from the data.
TimeSpan heartTime = TimeSpan::FromSeconds(1800);
/// No further ahead than one heart's time.
const Stored<DateTime> nextHeartDue{"consumable_hearth_appear_date_time",
                                    StoredRule::DueTime([] { return heartTime; }).PaidOnce()};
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
    const double overdue = (GameManager::CurrentDateTime() - nextHeartDue.Get()).TotalSeconds();
    if (overdue <= 0) CustomDebug::Log("{}", -overdue);
    const double interval = secondsToRestoreOneHearth;
    const double dueCount = overdue > 0 ? std::floor(overdue / interval) + 1 : 0;
    const int hearts = std::min(ToInt(dueCount), defaultHearthCount - Count());
    if (hearts > 0) Refill(hearts, static_cast<float>(dueCount * interval - overdue));
    if (!IsFull()) StartTimer(static_cast<float>(dueCount * interval - overdue));
}

void ConsumableHearth::Refill(int hearts, float secondsToNext) {
    // The hearts that have fallen due and the due date of the next one, in one save.
    (void)Settle({.flow = HeartRefillFlow,
                  .goods =
                      [&](const Settling&) {
                          for (int left = hearts; left > 0; --left) {
                              ShopManager::Buy(CachedConsumableInfo(), CurrencyType::Free);
                          }
                      },
                  // Due while the hearts are not full: the clock was read by the caller, or ran out in a timer.
                  .claim = Claim::Period([this] { return !IsFull(); },
                                         [this, secondsToNext] {
                                             if (!IsFull())
                                                 nextHeartDue =
                                                     GameManager::CurrentDateTime().AddSeconds(secondsToNext);
                                         })});
}

DateTime ConsumableHearth::AppearDateTime() const {
    return nextHeartDue;
}

void ConsumableHearth::AddHearths(const Settling& settling) {
    AddCount(1, settling);
    if (IsFull()) StopTimer();
}

void ConsumableHearth::LoseHearth() {
    // The tutorial's losses are free. Starting the clock for them would leave the bank counting down to a heart that
    // full hearts cannot take.
    if (!StatisticsManager::IsTutorialComplete()) return;
    if (Count() == defaultHearthCount) StartInterval();
    TakeOne();
}

void ConsumableHearth::FillHearth() {
    // The debug page may have filled them meanwhile.
    if (IsFull()) return;
    Refill(1, static_cast<float>(secondsToRestoreOneHearth));
    if (!IsFull()) StartTimer(static_cast<float>(secondsToRestoreOneHearth));
}

void ConsumableHearth::UpdateInternal(float deltaTime) {
    if (const auto timer = appearTimer) timer->Update(deltaTime);
}

void ConsumableHearth::SetDateAndStartTimer(float seconds) {
    nextHeartDue = GameManager::CurrentDateTime().AddSeconds(seconds);
    StartTimer(seconds);
}

void ConsumableHearth::StartTimer(float seconds) {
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

void ConsumableHearth::ConsumableInfo_OnConsumableBuy(const ConsumableInfo& item, const Settling& settling) {
    if (item.GetConsumablesType() == ConsumablesType::Heart) {
        AddHearths(settling);
    } else if (item.GetConsumablesType() == ConsumablesType::HeartsMultyItem) {
        AddCount(HeartsInPack, settling);
        StopTimer();
    }
}

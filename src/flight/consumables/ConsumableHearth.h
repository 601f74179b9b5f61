#pragma once

#include "engine/core/DateTime.h"
#include "flight/consumables/ConsumableObject.h"
#include "frame/app/Timer.h"

/// The player's lives. A lost match costs one; they come back one by one, also while the game is closed.
class ConsumableHearth final : public ConsumableObject {
public:
    /// With each new refill timer.
    Event<const std::shared_ptr<Timer>&> OnStartTimer;

    /// Grants the hearts that have fallen due in the player's absence, and sets the clock for the next.
    void Initialize() override;

    /// Adds one. The count stops at 0 but not at full: a pack of hearts may take it beyond.
    void AddHearths(const Settling& settling);

    /// Counts down to the next heart while it is started. Null before the first refill.
    const std::shared_ptr<Timer>& AppearTimer() const { return appearTimer; }
    DateTime AppearDateTime() const;

private:
    void OnLoaded() override;
    void OnEnable() override;
    void UpdateInternal(float deltaTime) override;
    int StartingCount() const override { return defaultHearthCount; }

    bool IsFull() const { return Count() >= defaultHearthCount; }
    void LoseHearth();
    void FillHearth();
    void StartInterval() { SetDateAndStartTimer(static_cast<float>(secondsToRestoreOneHearth)); }
    void SetDateAndStartTimer(float seconds);
    void StartTimer(float seconds);
    /// Gives the hearts that have fallen due, and stores when the next one does.
    void Refill(int hearts, float secondsToNext);
    void StopTimer();

    void PausePopup_OnHomeButtonClick();
    void ConsumableInfo_OnConsumableBuy(const ConsumableInfo& item, const Settling& settling);

    int defaultHearthCount = 5;  ///< Full, and what a new player has.
    int secondsToRestoreOneHearth = 1800;

    std::shared_ptr<Timer> appearTimer;

    COMPONENT(ConsumableHearth, ConsumableObject, defaultHearthCount, secondsToRestoreOneHearth)
};

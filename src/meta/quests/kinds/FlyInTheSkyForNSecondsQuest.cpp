/*
 * Completes the quest through a timer that advances only while the quest is in progress and is
 * restarted by a wall collision.
 */
#include "meta/quests/kinds/FlyInTheSkyForNSecondsQuest.h"

#include "flight/obstacles/ObstacleBase.h"

REGISTER(FlyInTheSkyForNSecondsQuest)

void FlyInTheSkyForNSecondsQuest::ObstacleBase_OnCollision(const ObstacleBase& obstacle) {
    if (!IsInProgress() || obstacle.GetObstacleType() != ObstacleTypes::Wall) return;
    flyTimer.Stop();
    flyTimer.Start();
}

void FlyInTheSkyForNSecondsQuest::Awake() {
    // Progress jumps straight to the required value when the timer ends, with no steps in between.
    flyTimer.OnFinished.Add(this, [this] { SetProgress(static_cast<float>(RequiredValueToComplete())); });
}

void FlyInTheSkyForNSecondsQuest::Update() {
    if (IsInProgress()) flyTimer.Update(Time::Delta());
}

void FlyInTheSkyForNSecondsQuest::GenerateQuest() {
    CumulativeQuest::GenerateQuest();
    flyTimer.SetMaxTime(static_cast<float>(RequiredValueToComplete()));
}

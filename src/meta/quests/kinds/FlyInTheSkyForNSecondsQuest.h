#pragma once

#include "frame/app/Timer.h"
#include "meta/quests/CumulativeQuest.h"

class ObstacleBase;

/// Stay clear of the walls for some seconds. No event of the game feeds it, so it is not among those drawn.
class FlyInTheSkyForNSecondsQuest final : public CumulativeQuest {
public:
    /// A wall starts the count afresh.
    void ObstacleBase_OnCollision(const ObstacleBase& obstacle);

private:
    void Awake() override;
    void Update() override;
    void GenerateQuest() override;

    Timer flyTimer{1};

    COMPONENT(FlyInTheSkyForNSecondsQuest, CumulativeQuest)
};

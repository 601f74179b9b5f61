#pragma once

/// What the penguins of a skit can be asked to do, and by which role.

#include "engine/core/Describe.h"
#include "levels/match/StageLevelStates.h"

/// A member's role in its skit. Its look is the PerformanceMemberType.
enum class PerformanceMembertype {
    None = 0,
    MemberFirst = 2,
    MemberSecond,
    ThrowigSnowball,
    IsBusy,
    SoloDancer,
    Icicle
};
ENUM(PerformanceMembertype, None, MemberFirst, MemberSecond, ThrowigSnowball, IsBusy, SoloDancer, Icicle)

enum class PerformanceActivityType {
    None,
    Fight,
    FightWithEnd,
    Evaluate,
    HighFive,
    SnowBall,
    GoToIdle,
    FotcedGoToIdle,
    TongueAction,
    PrepareToThrow,
    HeadFreeze,
    Dance,
    PI,
    CH,
    FO,
    DP,
    Icicle
};
ENUM(PerformanceActivityType, None, Fight, FightWithEnd, Evaluate, HighFive, SnowBall, GoToIdle, FotcedGoToIdle,
     TongueAction, PrepareToThrow, HeadFreeze, Dance, PI, CH, FO, DP, Icicle)

/// An activity that a skit may hand to the members of one role.
struct PerformanceActivityStatesInfo {
    PerformanceActivityType activityType = PerformanceActivityType::None;
    StageLevelStates stateNeeded = StageLevelStates::None;
    PerformanceMembertype memberType = PerformanceMembertype::None;
    float weight = 0;

    float Weight() const { return weight; }

    RECORD(PerformanceActivityStatesInfo, activityType, stateNeeded, memberType, weight)
};

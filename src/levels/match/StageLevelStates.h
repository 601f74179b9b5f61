/*
 * Names the phases of a stage level, which the skits compare with the phase they are in before
 * they deal an activity.
 */
#pragma once

#include "engine/core/Describe.h"

/// The phases of a match; data/graphs/stage_level.yaml has the roads between them.
enum class StageLevelStates {
    None,
    MainMenu,
    Aiming,
    Flying,
    Pause,
    Treasure,
    Revive,
    ReviveAccepted,
    FlyingEarning,
    Result,
    ResultWin,
    ResultLose,
    KidnappedStory,
    FinalStory,
    TowerScreen,
    Reward,
    Restart,
    SavedByShield,
};
// Repeats the enumerators by hand, so a phase added to the enum has to be added here too.
ENUM(StageLevelStates, None, MainMenu, Aiming, Flying, Pause, Treasure, Revive, ReviveAccepted, FlyingEarning, Result,
     ResultWin, ResultLose, KidnappedStory, FinalStory, TowerScreen, Reward, Restart, SavedByShield)

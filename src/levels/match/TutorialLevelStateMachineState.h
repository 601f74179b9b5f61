/*
 * Gives a tutorial level its own phases, the names of its extra graph parameters and the state
 * class for its graph. The class only answers two questions of its LevelStateBehaviour base, which
 * phase to report and which parameters to reset on exit, and takes both answers from described
 * fields.
 */
#pragma once

#include "levels/match/CampaignLevelStateMachineState.h"

// Separate from StageLevelStates: names such as Aiming occur in both, but the types do not mix and
// the numeric values differ.
enum class TutorialLevelStates {
    None,
    Upgrade,
    Aiming,
    Flying,
    Pause,
    Treasure,
    Revive,
    ReviveAccepted,
    FlyingEarning,
    Result,
    ThrowTutorial,
    AbilityTutorial
};
ENUM(TutorialLevelStates, None, Upgrade, Aiming, Flying, Pause, Treasure, Revive, ReviveAccepted, FlyingEarning, Result,
     ThrowTutorial, AbilityTutorial)

namespace TutorialLevelStateMachineParameters {

using namespace CampaignLevelStateMachineParameters;

// These names join the campaign's, which the using directive above makes reachable through this
// namespace as well.
inline constexpr std::string_view IS_SECOND_TUTORIAL_PHASE_COMPLETE = "IsSecondTutorialPhaseComplete";
inline constexpr std::string_view IS_THROW_TUTORIAL_SHOWN = "IsThrowTutorialShown";
inline constexpr std::string_view IS_FIRST_TUTORIAL_PHASE_COMPLETE = "IsFirstTutorialPhaseComplete";
inline constexpr std::string_view IS_ABILITY_UNLOCKED = "IsAbilityUnlocked";
inline constexpr std::string_view IS_CHARACTER_FALL_DOWN = "IsCharacterFallDown";
inline constexpr std::string_view INITIALIZE = "Initialize";

}  // namespace TutorialLevelStateMachineParameters

using ResetTutorialParameterInfo = ResetParameterInfo;

/// A state of the graph of a tutorial level.
class TutorialLevelStateMachineState final : public LevelStateBehaviour<TutorialLevelStates> {
    TutorialLevelStates ReportedState() const override { return tutorialLevelStates; }
    const std::vector<ResetParameterInfo>& ResetOnExit() const override { return resetTutorialParameterInfos; }

    // Stays None unless the state's data sets it, and is then reported as None.
    TutorialLevelStates tutorialLevelStates = TutorialLevelStates::None;
    std::vector<ResetTutorialParameterInfo> resetTutorialParameterInfos;

    FIELDS(TutorialLevelStateMachineState, StateBehaviour, tutorialLevelStates, resetTutorialParameterInfos)
};

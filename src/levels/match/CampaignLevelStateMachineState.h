/*
 * Defines the phases of a campaign match, the parameters of its graph and the state that reports
 * them. The shared base does the work on entry and exit and asks this class only which phase to
 * announce and which triggers to clear. Its event exists once per phase enum, so listeners to
 * campaign phases do not hear those of a stage.
 */
#pragma once

#include "levels/match/LevelStateBehaviour.h"
#include "levels/match/StageLevelStateMachineParameters.h"

enum class CampaignLevelStates {
    None,
    Upgrade,
    Aiming,
    Flying,
    Pause,
    Treasure,
    Revive,
    ReviveAccepted,
    FlyingEarning,
    Result
};
// Repeats the enumerators above; a new phase has to be added to both lists.
ENUM(CampaignLevelStates, None, Upgrade, Aiming, Flying, Pause, Treasure, Revive, ReviveAccepted, FlyingEarning, Result)

namespace CampaignLevelStateMachineParameters {

inline constexpr std::string_view UPGRADE_TRIGGER = "UpgradeTrigger";
// The others are those of the stage's graph.
using StageLevelStateMachineParameters::CATCH_PENGUIN;
using StageLevelStateMachineParameters::FLYING;
using StageLevelStateMachineParameters::FLYING_EARNING;
using StageLevelStateMachineParameters::PAUSE;
using StageLevelStateMachineParameters::RESTART;
using StageLevelStateMachineParameters::RESULT;
using StageLevelStateMachineParameters::REVIVE;
using StageLevelStateMachineParameters::REVIVE_ACCEPTED;
using StageLevelStateMachineParameters::TREASURE;

}  // namespace CampaignLevelStateMachineParameters

using ResetCampaignParameterInfo = ResetParameterInfo;

/// A state of the graph of a campaign level.
class CampaignLevelStateMachineState final : public LevelStateBehaviour<CampaignLevelStates> {
    CampaignLevelStates ReportedState() const override { return campaignLevelStates; }
    const std::vector<ResetParameterInfo>& ResetOnExit() const override { return resetCampaignParameterInfos; }

    // Announced on entry just as it stands, so a state that is given no phase reports None.
    CampaignLevelStates campaignLevelStates = CampaignLevelStates::None;
    std::vector<ResetCampaignParameterInfo> resetCampaignParameterInfos;

    FIELDS(CampaignLevelStateMachineState, StateBehaviour, campaignLevelStates, resetCampaignParameterInfos)
};

#pragma once

#include "levels/match/LevelStateBehaviour.h"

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
ENUM(CampaignLevelStates, None, Upgrade, Aiming, Flying, Pause, Treasure, Revive, ReviveAccepted, FlyingEarning, Result)

namespace CampaignLevelStateMachineParameters {

inline constexpr std::string_view UPGRADE_TRIGGER = "UpgradeTrigger";
inline constexpr std::string_view CATCH_PENGUIN = "CatchPenguin";
inline constexpr std::string_view FLYING = "Flying";
inline constexpr std::string_view PAUSE = "Pause";
inline constexpr std::string_view TREASURE = "Treasure";
inline constexpr std::string_view REVIVE = "Revive";
inline constexpr std::string_view REVIVE_ACCEPTED = "ReviveAccepted";
inline constexpr std::string_view FLYING_EARNING = "FlyingEarning";
inline constexpr std::string_view RESULT = "Result";
inline constexpr std::string_view RESTART = "Restart";

}  // namespace CampaignLevelStateMachineParameters

using ResetCampaignParameterInfo = ResetParameterInfo;

/// A state of the graph of a campaign level.
class CampaignLevelStateMachineState final : public LevelStateBehaviour<CampaignLevelStates> {
    CampaignLevelStates ReportedState() const override { return campaignLevelStates; }
    const std::vector<ResetParameterInfo>& ResetOnExit() const override { return resetCampaignParameterInfos; }

    CampaignLevelStates campaignLevelStates = CampaignLevelStates::None;
    std::vector<ResetCampaignParameterInfo> resetCampaignParameterInfos;

    FIELDS(CampaignLevelStateMachineState, StateBehaviour, campaignLevelStates, resetCampaignParameterInfos)
};

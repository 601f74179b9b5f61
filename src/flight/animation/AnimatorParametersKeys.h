/*
 * Gathers parameter names as constants, grouped by the kind of actor whose graph holds them. Each
 * text has to match its graph letter for letter, since the compiler can't check one against the
 * other. Most constants end in the kind of parameter, which tells which setter of AnimatorHandler
 * fits.
 */
#pragma once

/// The parameters of the graphs in data/graphs/ that code sets, apart from those of the match.
namespace AnimatorParametersKeys {

namespace CharacterKeys {
// The same text as in ObstacleKeys, kept apart so that either can change with its own graphs.
inline constexpr auto INITIALIZED_BOOL = "IsInitialized";
}

namespace BearKeys {
inline constexpr auto TAKE_PENGUIN_TRIGGER = "TakePenguin";
// A number, so it goes through SetInt, while the trigger beside it goes through SetTrigger.
inline constexpr auto TAKE_PENGUIN_TYPE_INT = "TakePenguinType";
inline constexpr auto BEGIN_ROTATE_TRIGGER = "BeginRotate";
inline constexpr auto STOP_ROTATE_TRIGGER = "StopRotate";
// The one float here, for SetFloat.
inline constexpr auto THROW_ANGLE_FLOAT = "ThrowAngle";
}  // namespace BearKeys

namespace PenguinKeys {
inline constexpr auto CATCH_BY_BEAR_TRIGGER = "CatchByBear";
inline constexpr auto START_ROTATE_TRIGGER = "StartRotate";
inline constexpr auto START_FLY_TRIGGER = "StartFly";
inline constexpr auto ABILITY_WAIT_TRIGGER = "AbilityWait";
inline constexpr auto ABILITY_USED_TRIGGER = "AbilityUsed";
inline constexpr auto ABILITY_CANCELLED_TRIGGER = "AbilityCancelled";
// The text itself ends in Trigger, unlike those of the other penguin triggers, so it can't be
// derived from the constant's name.
inline constexpr auto COLLISION_TRIGGER = "CollisionTrigger";
inline constexpr auto COLLISION_TYPE_INT = "CollisionType";
inline constexpr auto DEATH_TRIGGER = "Death";
inline constexpr auto CLEAR_STATE_TRIGGER = "ClearState";
inline constexpr auto SKIN_CHANGE_TRIGGER = "SkinChange";
inline constexpr auto IDLE_FALL_DOWN_TRIGGER = "IdleFallDown";
}  // namespace PenguinKeys

namespace ObstacleKeys {
inline constexpr auto INITIALIZED_BOOL = "IsInitialized";
inline constexpr auto LEFT_COLLISION_ENTER_TRIGGER = "OnLeftCollisionEnter";
inline constexpr auto CENTER_COLLISION_ENTER_TRIGGER = "OnCenterCollisionEnter";
inline constexpr auto RIGHT_COLLISION_ENTER_TRIGGER = "OnRightCollisionEnter";
inline constexpr auto SHOOT_CORE_TRIGGER = "ShootCore";
inline constexpr auto COLLISION_WITH_PENGUIN_TRIGGER = "CollisionWithPenguin";
}  // namespace ObstacleKeys

namespace PerformanceKeys {
inline constexpr auto START_PERFORMANCE_TRIGGER = "StartPerformanceTrigger";
// A trigger in spite of the Is in its text, which elsewhere here marks a bool.
inline constexpr auto FORCED_GO_TO_IDLE_TRIGGER = "IsForcedGoToIdle";
}  // namespace PerformanceKeys

namespace AnnouncerKeys {
// The announcer's names carry no suffix for their kind.
inline constexpr auto COOL_ANNOUNCE = "OnCoolAnnounce";
inline constexpr auto PERFECT_ANNOUNCE = "OnPerfectAnnounce";
inline constexpr auto GREAT_ANNOUNCE = "OnGreatAnnounce";
inline constexpr auto AMAZING_ANNOUNCE = "OnAmazingAnnounce";
inline constexpr auto LEVEL_COMPLETED_ANNOUNCE = "OnLevelCompleted";
inline constexpr auto NEW_SKIN_UNLOCKED_ANNOUNCE = "OnNewSkinUnlockedAnnounce";
}  // namespace AnnouncerKeys

}  // namespace AnimatorParametersKeys

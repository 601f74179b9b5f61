/*
 * Names the achievements and the series they belong to. A MicroAchievement holds one value of each
 * enum, and the name of its type picks the stored level. The manager finds achievements by type as
 * well, so two live ones with the same type would share a saved level, and only the first would be
 * found.
 */
#pragma once

#include "engine/core/Describe.h"

/// Which achievement it is. The names, misspellings included, are part of stored keys.
enum class MicroAchievementType {
    // What a MicroAchievement has until its data gives it a type.
    None,
    HitEveryObstacleOnce,
    DontHitObstacleAchevement,
    HitSealNTimesAchievement,
    HitWalrusNTimesAchievement,
    HitMamothNTimesAchievement,
    HitNObstaclesNTimesAchievement,
    // CompleteLeagueAchievement tells its league by its leagueKey, not by these names.
    CompleteBronzeLeague,
    CompleteSilverLeague,
    CompleteGoldLeague,
    FlyNMetersWithoutCollision,
    FlyNMeters,
    // A numbered name is a type of its own with its own stored level; reaching FlyNMeters does not
    // raise FlyNMeters2.
    FlyNMeters2,
    FlyNMeters3,
    FlyNMeters4,
    FlyNMeters5,
    FlyNMetersInGame,
    FlyNMetersInGame2,
    FlyNMetersInGame3,
    UseAbilityNTimesAtAll,
    UseAbilityNTimesAtAll2,
    UseAbilityNTimesAtAll3,
    UseAbilityNTimesAtAll4,
    UseAbilityNTimesAtAll5,
    UseAbilityNTimesAtAll6,
    UseAbilityNTimesAtAll7,
    UseSecondChanceNTimes,
    ReachNewTopNTimes,
    OpenNChestAchievement,
    OpenNChestAchievement2,
    OpenNChestAchievement3,
    OpenNChestAchievement4,
    OpenNChestAchievement5,
    OpenNChestAchievement6,
    OpenNChestAchievement7,
    OpenNChestAchievement8,
    OpenNChestAchievement9,
    // The second half of the description below starts here. The first half holds the 37 names from
    // None to OpenNChestAchievement9, the second the other 22. A new name must go into the enum
    // and into one of the halves, or code that works from the description will not know it.
    CollectNCoins,
    CompleteNDailyMissions,
    CompleteNDailyMissions2,
    CompleteNDailyMissions3,
    CompleteNDailyMissions4,
    CompleteNDailyMissions5,
    MakeAllUpgrades,
    CompleteAllDailyMissions,
    OpenNAchievementsAchievement,
    OpenNAchievementsAchievement2,
    OpenNAchievementsAchievement3,
    OpenNAchievementsAchievement4,
    OpenAllAchievements,
    MakeNUpgrades,
    MakeNUpgrades2,
    MakeNUpgrades3,
    MakeNUpgrades4,
    UpgradeOneAbilityNTimes,
    UpgradeOneAbilityNTimes2,
    UpgradeOneAbilityNTimes3,
    UpgradeOneAbilityNTimes4,
    UpgradeOneAbilityNTimes5
};

// ENUM takes at most 52 names, so this is what it expands to, in two halves.
// clang-format off
BOOST_DESCRIBE_ENUM_BEGIN(MicroAchievementType)
BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, MicroAchievementType,
    None, HitEveryObstacleOnce, DontHitObstacleAchevement, HitSealNTimesAchievement, HitWalrusNTimesAchievement,
    HitMamothNTimesAchievement, HitNObstaclesNTimesAchievement, CompleteBronzeLeague, CompleteSilverLeague,
    CompleteGoldLeague, FlyNMetersWithoutCollision, FlyNMeters, FlyNMeters2, FlyNMeters3, FlyNMeters4, FlyNMeters5,
    FlyNMetersInGame, FlyNMetersInGame2, FlyNMetersInGame3, UseAbilityNTimesAtAll, UseAbilityNTimesAtAll2,
    UseAbilityNTimesAtAll3, UseAbilityNTimesAtAll4, UseAbilityNTimesAtAll5, UseAbilityNTimesAtAll6,
    UseAbilityNTimesAtAll7, UseSecondChanceNTimes, ReachNewTopNTimes, OpenNChestAchievement, OpenNChestAchievement2,
    OpenNChestAchievement3, OpenNChestAchievement4, OpenNChestAchievement5, OpenNChestAchievement6,
    OpenNChestAchievement7, OpenNChestAchievement8, OpenNChestAchievement9)
BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, MicroAchievementType,
    CollectNCoins, CompleteNDailyMissions, CompleteNDailyMissions2, CompleteNDailyMissions3, CompleteNDailyMissions4,
    CompleteNDailyMissions5, MakeAllUpgrades, CompleteAllDailyMissions, OpenNAchievementsAchievement,
    OpenNAchievementsAchievement2, OpenNAchievementsAchievement3, OpenNAchievementsAchievement4, OpenAllAchievements,
    MakeNUpgrades, MakeNUpgrades2, MakeNUpgrades3, MakeNUpgrades4, UpgradeOneAbilityNTimes, UpgradeOneAbilityNTimes2,
    UpgradeOneAbilityNTimes3, UpgradeOneAbilityNTimes4, UpgradeOneAbilityNTimes5)
BOOST_DESCRIBE_ENUM_END(MicroAchievementType)
// clang-format on

/// The series that an achievement is a step of.
enum class MicroAchievementGroupType {
    // The default, for an achievement that is given no series.
    None,
    CompleteLeague,
    // Some names also occur in MicroAchievementType, but the enums are scoped and their values
    // differ: FlyNMeters is 2 here and 11 there.
    FlyNMeters,
    UseAbilityNTimesAtAll,
    OpenNChestAchievement,
    CompleteNDailyMissions,
    OpenNAchievementsAchievement,
    MakeNUpgrades,
    UpgradeOneAbilityNTimes,
    FlyNMetersInGame
};
// The group is set apart from the type and has no part in the key of the level, so moving an
// achievement to another group leaves its saved level alone.
ENUM(MicroAchievementGroupType, None, CompleteLeague, FlyNMeters, UseAbilityNTimesAtAll, OpenNChestAchievement,
     CompleteNDailyMissions, OpenNAchievementsAchievement, MakeNUpgrades, UpgradeOneAbilityNTimes, FlyNMetersInGame)

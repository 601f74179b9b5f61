#pragma once

#include <string>
#include <vector>

#include "engine/core/Describe.h"

/// One rung of the ladder that the player climbs by completing stages.
struct League {
    std::string leagueKey;  ///< One of LeagueKeys; also the key of its name.
    int leagueIndex = 0;
    std::string levelID;  ///< The stage that earns it.
    std::string cupSpriteNamePrefix;
    float leagueReward = 0;  ///< Not paid: the league achievements bring the coins.

    RECORD(League, leagueKey, leagueIndex, levelID, cupSpriteNamePrefix, leagueReward)
};

namespace LeagueKeys {
inline constexpr auto BRONZE_1_LEAGYE_KEYS = "bronze_1_key";
inline constexpr auto BRONZE_2_LEAGYE_KEYS = "bronze_2_key";
inline constexpr auto BRONZE_3_LEAGYE_KEYS = "bronze_3_key";
inline constexpr auto SILVER_1_LEAGYE_KEYS = "silver_1_key";
inline constexpr auto SILVER_2_LEAGYE_KEYS = "silver_2_key";
inline constexpr auto SILVER_3_LEAGYE_KEYS = "silver_3_key";
inline constexpr auto GOLD_1_LEAGYE_KEYS = "gold_1_key";
inline constexpr auto GOLD_2_LEAGYE_KEYS = "gold_2_key";
inline constexpr auto GOLD_3_LEAGYE_KEYS = "gold_3_key";
inline constexpr auto RUBIN_LEAGYE_KEYS = "rubin_key";

/// Every league, the only names that the saved flags of leagues may have.
inline std::vector<std::string> All() {
    return {BRONZE_1_LEAGYE_KEYS, BRONZE_2_LEAGYE_KEYS, BRONZE_3_LEAGYE_KEYS, SILVER_1_LEAGYE_KEYS,
            SILVER_2_LEAGYE_KEYS, SILVER_3_LEAGYE_KEYS, GOLD_1_LEAGYE_KEYS,   GOLD_2_LEAGYE_KEYS,
            GOLD_3_LEAGYE_KEYS,   RUBIN_LEAGYE_KEYS};
}
}  // namespace LeagueKeys

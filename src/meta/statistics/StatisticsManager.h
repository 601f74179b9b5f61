#pragma once

#include <limits>

#include "engine/host/EngineAnalytics.h"
#include "frame/app/SingletonBehaviour.h"
#include "frame/data/Stored.h"
#include "meta/statistics/AnalyticsType.h"
#include "shop/skins/SkinType.h"

class GUIScreen;
class MicroAchievement;
class ObstacleBase;

/// The player's wallet and counters, and the door through which analytics events leave the game.
///
/// The store is the only truth, so nearly everything here is static. A plain value is a Stored, read and written in
/// place: `StatisticsManager::LevelCompleteCount() += 1`. A value whose change has consequences has a setter instead.
/// Players' saved games hold these keys, misspellings included.
class StatisticsManager final : public SingletonBehaviour<StatisticsManager> {
public:
    // The wallet. It accepts any amount: whoever takes a price tests the balance first.

    static inline Event<int> OnCoinsChanged;  ///< The new balance.
    static inline Event<int> OnAddCoins;      ///< The amount, before the balance has changed.
    static inline Event<int> OnSubCoins;      ///< The amount, afterwards.
    static inline Event<int> OnGemsChaged;    ///< The new balance.
    static inline Event<int> OnAddGems;       ///< The amount, afterwards.
    static inline Event<int> OnSubGems;       ///< The amount, afterwards.

    static int Coins() { return coins; }
    static void AddCoins(int count);
    static void SubCoins(int count);
    static int Gems() { return gems; }
    static void AddGems(int count);
    static void SubGems(int count);

    // Earning and spending. Each total is also a user property of the analytics.

    static int TotalSpendCoins() { return totalSpendCoins; }
    static int TotalEarnedCoins() { return totalEarnedCoins; }
    static void SetTotalEarnedCoins(int value) { SetTotal(totalEarnedCoins, value); }
    static int TotalPurchaseCount() { return totalPurchaseCount; }
    static void SetTotalPurchaseCount(int value) { SetTotal(totalPurchaseCount, value); }
    static int TotalSpendBucks() { return totalSpendBucks; }
    static void SetTotalSpendBucks(int value) { SetTotal(totalSpendBucks, value); }
    static Stored<bool> FirstPurchaseComplete() { return {"first_purchase_complete"}; }
    static Stored<bool> SecondPurchaseComplete() { return {"second_purchase_complete"}; }
    static Stored<bool> ThirdPurchaseComplete() { return {"third_purchase_complete"}; }
    static Stored<DateTime> LastPurchaseDate() { return {"last_purchase_date"}; }
    static Stored<DateTime> LastVideoWatchTime() { return {"last_video_watch_time"}; }

    // Matches.

    static inline Event<float> OnTotalDistanceChange;

    static int MatchCount() { return matchCount; }
    /// Closes a match: reports its milestone, if it is one, and its collisions.
    static void SetMatchCount(int value);
    static int MatchPerSessionCount() { return Instance()->matchPerSessionCount; }
    static Stored<int> MatchCountWithoutUseBooster() { return {"matches_count_without_use_booster"}; }
    static Stored<int> LevelCompleteCount() { return {"level_complete_count"}; }
    static float TopDistance() { return topDistance; }
    /// Keeps only a new record.
    static void SetTopDistance(float value);
    static Stored<float> PrevDistance() { return {"previous_distance"}; }
    static float TotalDistance() { return totalDistance; }
    static void SetTotalDistance(float value);
    static Stored<bool> IsPerfectPassage() { return {"is_perfect_passage", true}; }
    static Stored<int> TotalAbilityUsings() { return {"ability_usings_count"}; }
    static Stored<int> TotalRievivesCount() { return {"revive_usings_count"}; }
    static Stored<int> TotalNewTopCount() { return {"new_top_count"}; }
    static Stored<SkinType> ChoosingSkinType() { return {"choosing_skin_type", SkinType::Default}; }

    // Tutorials. Setting a phase reports it as finished, whatever the value.

    static inline Event<> OnSecondTutorialPhaseComplete;

    static bool IsFirstTutorialPhaseComplete() { return tutorialPhases[0]; }
    static void SetIsFirstTutorialPhaseComplete(bool value) { SetTutorialPhase(0, value); }
    static bool IsSecondTutorialPhaseComplete() { return tutorialPhases[1]; }
    static void SetIsSecondTutorialPhaseComplete(bool value);
    static bool IsThirdTutorialPhaseComplete() { return tutorialPhases[2]; }
    static void SetIsThirdTutorialPhaseComplete(bool value) { SetTutorialPhase(2, value); }
    static bool IsTutorialComplete();
    static Stored<bool> IsFirstUseBoosterTutorialComplete() { return {"is_first_use_booster_complete"}; }
    /// Whether the menu should point at a booster: one is due, and the player can afford it.
    static bool IsUseBoosterTutorialAvailable();
    static Stored<bool> IsThrowTutorialShown() { return {"is_throw_tutorial_shown"}; }
    static Stored<bool> IsStoryShown() { return {"is_story_shown"}; }
    static Stored<bool> IsAbilityUnlocked() { return {"is_ability_unlocked"}; }
    static Stored<bool> IsUpgradeTutorialComplete() { return {"is_upgrade_tutorial_complete"}; }
    static bool IsUpgradeTutorialAvailable() { return false; }

    // Chests, quests, gifts, achievements and leagues.

    static inline Event<int> OnChestOpen;  ///< The new total.

    static int TotalOpenedChestCount() { return totalOpenedChestCount; }
    static void SetTotalOpenedChestCount(int value);
    static Stored<int> ChestGetCount() { return {"chest_get_count"}; }
    static Stored<bool> IsOneMoreChestActive() { return {"is_one_more_chest_active"}; }
    static bool IsIngameChestTaken() { return Instance()->isIngameChestTaken; }
    static void SetIsIngameChestTaken(bool value) { Instance()->isIngameChestTaken = value; }
    static Stored<int> DailyMissionsCompletePerDay() { return {"daily_missions_complete_per_day"}; }
    static Stored<int> DailyMissionsGetRewardPerDay() { return {"daily_missions_get_reward_per_day"}; }
    static Stored<int> TotalDailyQuestFinished() { return {"daily_quest_finished_count"}; }
    static Stored<int> CurrentGiftSequenceNumber() { return {"gift_sequence_number"}; }
    static Stored<int> LastGiftNumber() { return {"last_gift_number"}; }
    static Stored<bool> IsFirstSequenceDailyGiftClaimed() { return {"Is_First_Sequence_Daily_Gift_Claimed"}; }
    static Stored<int> AchievementsOpen() { return {"Achievements_Open"}; }
    static Stored<int> UpgradeCount() { return {"upgrade_count"}; }
    static Stored<int> LastUpgradeMatch() { return {"last_upgrade_match"}; }
    static int InviteCount() { return inviteCount; }
    /// Counts as one more invitation of the day.
    static void SetInviteCount(int value);
    static Stored<int> InviteCountInDay() { return {"invite_count_in_day"}; }
    static Stored<int> LeaderboardWorldPosition() {
        return {"leaderboard_world_position", std::numeric_limits<int>::max()};
    }
    static Stored<bool> IsLeagueReach(const std::string& leagueKey) { return {"league_reach_prefix" + leagueKey}; }
    /// Whether the achievements screen has shown that league's cup lit.
    static Stored<bool> IsAchievementsScreenLeagueReach(const std::string& leagueKey) {
        return {"league_achevement_screen_reach_prefix" + leagueKey};
    }

    // Sessions and play time.

    static int SessionsCount() { return sessionsCount; }
    static void SetSessionsCount(int value);
    /// Time with the game in front, over all runs. Reading it refreshes its user property.
    static float MinutesInGame();
    static void CheckMinutesInGame(bool isEnteredBackground);
    static Stored<DateTime> LastRealUtcDate() { return {"last_real_utc_date"}; }
    static Stored<DateTime> FirstLaunchTime() { return {"first_launch_time", DateTime::Now()}; }
    static Stored<bool> IsNeedSendRetentionEvents() { return {"is_need_send_retention_events"}; }
    static Stored<int> CurrentDayReturnCount() { return {"current_day_return_count"}; }
    static Stored<int> DayForCurrentDayReturnCount() { return {"day_for_current_day_return_count"}; }

    // Analytics.

    /// To the engine's service and to Firebase, from development builds too.
    static void SendAnalytics(std::string_view key, const AnalyticsParameters& values = {});
    /// Only while IsEventsSendAvailable.
    static void SendSimpleEvent(std::string_view eventName, AnalyticsType analyticsType);
    static bool IsEventsSendAvailable();
    /// Reports what the penguin has hit since the last report.
    static void SendCollisionEvent();
    /// Counts a load or a return from the background, and reports the days and counts that are milestones.
    static void CheckRetentionEvents(bool isEnteredBackground);
    /// Reports a throw in the first phase that is not complete.
    static void TutorialPhaseStart();

private:
    struct Collisions {
        int cannonball = 0;
        int spikes = 0;
        int trampoline = 0;
        int stickyWall = 0;
        int snowPlatform = 0;
    };

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void SetTotal(const Stored<int>& total, int value);
    static void SetTutorialPhase(int index, bool isComplete);

    void MicroAchievement_OnReaching(MicroAchievement& achievement);
    void GUIScreen_OnScreenShow(GUIScreen& screen);
    void ConsumableObject_OnUsedConsumableObject();
    void ObstacleBase_OnCollision(ObstacleBase& obstacle);

    static inline const Stored<int> coins{"coins_count"};
    static inline const Stored<int> gems{"gems_count"};
    static inline const Stored<int> totalSpendCoins{"total_spend_coins"};
    static inline const Stored<int> totalEarnedCoins{"total_earned_coins"};
    static inline const Stored<int> totalPurchaseCount{"total_purchases_count"};
    static inline const Stored<int> totalSpendBucks{"total_spend_bucks"};
    static inline const Stored<int> matchCount{"match_count"};
    static inline const Stored<float> topDistance{"top_distance", std::numeric_limits<float>::lowest()};
    static inline const Stored<float> totalDistance{"total_distance"};
    static inline const Stored<int> totalOpenedChestCount{"opened_chest_count"};
    static inline const Stored<int> inviteCount{"invite_count"};
    static inline const Stored<int> sessionsCount{"sessions_count_key"};
    static inline const Stored<float> minutesInGame{"minutes_in_game"};
    static inline const Stored<bool> tutorialPhases[] = {{"is_first_tutorial_phase_complete"},
                                                         {"is_second_tutorial_phase_complete"},
                                                         {"is_third_tutorial_phase_complete"}};

    Collisions collisions;
    int matchPerSessionCount = 0;
    float secondsInGameOnCurrentSession = 0;  ///< Not yet in the stored minutes.
    bool isApplicationInFocus = false;
    bool isIngameChestTaken = false;

    COMPONENT(StatisticsManager, Component)
};

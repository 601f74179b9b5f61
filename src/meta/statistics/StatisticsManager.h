#pragma once

#include <limits>

#include "engine/host/EngineAnalytics.h"
#include "frame/app/SingletonBehaviour.h"
#include "frame/data/Stored.h"
#include "meta/gifts/GiftManager.h"
#include "meta/statistics/AnalyticsType.h"
#include "shop/skins/SkinType.h"

class GUIScreen;
class MicroAchievement;
class ObstacleBase;

/// The player's wallet and counters, and the door through which analytics events leave the game.
///
/// The store is the only truth, so nearly everything here is static. A plain value is a Stored, read and written in
/// place: `StatisticsManager::LevelCompleteCount += 1`. A value whose change has consequences has a setter instead.
/// Players' saved games hold these keys, misspellings included.
class StatisticsManager final : public SingletonBehaviour<StatisticsManager> {
public:
    // The wallet. It takes any amount, and stops at nothing and at the top: whoever takes a price tests the balance
    // first.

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
    static void AddTotalEarnedCoins(int amount) { AddToTotal(totalEarnedCoins, amount); }
    static int TotalPurchaseCount() { return totalPurchaseCount; }
    static void SetTotalPurchaseCount(int value) { SetTotal(totalPurchaseCount, value); }
    static void AddTotalPurchaseCount(int amount) { AddToTotal(totalPurchaseCount, amount); }
    static int TotalSpendBucks() { return totalSpendBucks; }
    static void SetTotalSpendBucks(int value) { SetTotal(totalSpendBucks, value); }
    static void AddTotalSpendBucks(int amount) { AddToTotal(totalSpendBucks, amount); }
    static inline const Stored<bool> FirstPurchaseComplete{"first_purchase_complete", StoredRule::Flag()};
    static inline const Stored<bool> SecondPurchaseComplete{"second_purchase_complete", StoredRule::Flag()};
    static inline const Stored<bool> ThirdPurchaseComplete{"third_purchase_complete", StoredRule::Flag()};
    static inline const Stored<DateTime> LastPurchaseDate{"last_purchase_date", StoredRule::PastTime()};
    static inline const Stored<DateTime> LastVideoWatchTime{"last_video_watch_time", StoredRule::PastTime()};

    // Matches.

    static inline Event<float> OnTotalDistanceChange;

    static int MatchCount() { return matchCount; }
    /// Closes a match: reports its milestone, if it is one, and its collisions.
    static void SetMatchCount(int value);
    /// One more match, closed as above.
    static void CountMatch();
    static int MatchPerSessionCount() { return Instance()->matchPerSessionCount; }
    static inline const Stored<int> MatchCountWithoutUseBooster{"matches_count_without_use_booster",
                                                                StoredRule::Count()};
    static inline const Stored<int> LevelCompleteCount{"level_complete_count", StoredRule::Count()};
    static float TopDistance() { return topDistance; }
    /// Keeps only a new record.
    static void SetTopDistance(float value);
    static inline const Stored<float> PrevDistance{"previous_distance", StoredRule::Measure()};
    static float TotalDistance() { return totalDistance; }
    static void SetTotalDistance(float value);
    static inline const Stored<bool> IsPerfectPassage{"is_perfect_passage", StoredRule::Flag(), true};
    static inline const Stored<int> TotalAbilityUsings{"ability_usings_count", StoredRule::Count()};
    static inline const Stored<int> TotalRievivesCount{"revive_usings_count", StoredRule::Count()};
    static inline const Stored<int> TotalNewTopCount{"new_top_count", StoredRule::Count()};
    static inline const Stored<SkinType> ChoosingSkinType{"choosing_skin_type", StoredRule::Choice(),
                                                          SkinType::Default};

    // Tutorials. Setting a phase reports it as finished, whatever the value.

    static inline Event<> OnSecondTutorialPhaseComplete;

    static bool IsFirstTutorialPhaseComplete() { return tutorialPhases[0]; }
    static void SetIsFirstTutorialPhaseComplete(bool value) { SetTutorialPhase(0, value); }
    static bool IsSecondTutorialPhaseComplete() { return tutorialPhases[1]; }
    static void SetIsSecondTutorialPhaseComplete(bool value);
    static bool IsThirdTutorialPhaseComplete() { return tutorialPhases[2]; }
    static void SetIsThirdTutorialPhaseComplete(bool value) { SetTutorialPhase(2, value); }
    static bool IsTutorialComplete();
    static inline const Stored<bool> IsFirstUseBoosterTutorialComplete{"is_first_use_booster_complete",
                                                                       StoredRule::Flag()};
    /// Whether the menu should point at a booster: one is due, and the player can afford it.
    static bool IsUseBoosterTutorialAvailable();
    static inline const Stored<bool> IsThrowTutorialShown{"is_throw_tutorial_shown", StoredRule::Flag()};
    static inline const Stored<bool> IsStoryShown{"is_story_shown", StoredRule::Flag()};
    static inline const Stored<bool> IsAbilityUnlocked{"is_ability_unlocked", StoredRule::Flag()};
    static inline const Stored<bool> IsUpgradeTutorialComplete{"is_upgrade_tutorial_complete", StoredRule::Flag()};
    static bool IsUpgradeTutorialAvailable() { return false; }

    // Chests, quests, gifts, achievements and leagues.

    static inline Event<int> OnChestOpen;  ///< The new total.

    static int TotalOpenedChestCount() { return totalOpenedChestCount; }
    static void SetTotalOpenedChestCount(int value);
    static inline const Stored<int> ChestGetCount{"chest_get_count", StoredRule::Count()};
    static inline const Stored<bool> IsOneMoreChestActive{"is_one_more_chest_active", StoredRule::Flag()};
    static bool IsIngameChestTaken() { return Instance()->isIngameChestTaken; }
    static void SetIsIngameChestTaken(bool value) { Instance()->isIngameChestTaken = value; }
    static inline const Stored<int> DailyMissionsCompletePerDay{"daily_missions_complete_per_day", StoredRule::Count()};
    static inline const Stored<int> DailyMissionsGetRewardPerDay{"daily_missions_get_reward_per_day",
                                                                 StoredRule::Count()};
    static inline const Stored<int> TotalDailyQuestFinished{"daily_quest_finished_count", StoredRule::Count()};
    static inline const Stored<int> CurrentGiftSequenceNumber{"gift_sequence_number",
                                                              StoredRule::Index(GiftManager::SEQUENCES_COUNT)};
    static inline const Stored<int> LastGiftNumber{"last_gift_number", StoredRule::Index(GiftManager::GIFT_COUNT)};
    static inline const Stored<bool> IsFirstSequenceDailyGiftClaimed{"Is_First_Sequence_Daily_Gift_Claimed",
                                                                     StoredRule::Flag()};
    static inline const Stored<int> AchievementsOpen{"Achievements_Open", StoredRule::Count()};
    static inline const Stored<int> UpgradeCount{"upgrade_count", StoredRule::Count()};
    static inline const Stored<int> LastUpgradeMatch{"last_upgrade_match", StoredRule::Count()};
    static int InviteCount() { return inviteCount; }
    /// Counts as one more invitation of the day.
    static void SetInviteCount(int value);
    static inline const Stored<int> InviteCountInDay{"invite_count_in_day", StoredRule::Count()};
    static inline const Stored<int> LeaderboardWorldPosition{"leaderboard_world_position", StoredRule::Count(),
                                                             std::numeric_limits<int>::max()};
    static Stored<bool> IsLeagueReach(const std::string& leagueKey) { return leagueReach[leagueKey]; }
    /// Whether the achievements screen has shown that league's cup lit.
    static Stored<bool> IsAchievementsScreenLeagueReach(const std::string& leagueKey) {
        return leagueShownReached[leagueKey];
    }

    // Sessions and play time.

    static int SessionsCount() { return sessionsCount; }
    static void SetSessionsCount(int value);
    static void CountSession();
    /// Time with the game in front, over all runs. Reading it refreshes its user property.
    static float MinutesInGame();
    static void CheckMinutesInGame(bool isEnteredBackground);
    static Stored<DateTime> FirstLaunchTime() { return firstLaunchTime.Or(DateTime::Now()); }
    static inline const Stored<bool> IsNeedSendRetentionEvents{"is_need_send_retention_events", StoredRule::Flag()};
    static inline const Stored<int> CurrentDayReturnCount{"current_day_return_count", StoredRule::Count()};
    static inline const Stored<int> DayForCurrentDayReturnCount{"day_for_current_day_return_count",
                                                                StoredRule::Count()};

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
    static void AddToTotal(const Stored<int>& total, int amount);
    static void SetTutorialPhase(int index, bool isComplete);

    void MicroAchievement_OnReaching(MicroAchievement& achievement);
    void GUIScreen_OnScreenShow(GUIScreen& screen);
    void ConsumableObject_OnUsedConsumableObject();
    void ObstacleBase_OnCollision(ObstacleBase& obstacle);

    static inline const StoredFamily<bool> leagueReach{"league_reach_prefix{}", StoredRule::Flag()};
    static inline const StoredFamily<bool> leagueShownReached{"league_achevement_screen_reach_prefix{}",
                                                              StoredRule::Flag()};
    static inline const Stored<DateTime> firstLaunchTime{"first_launch_time", StoredRule::PastTime()};
    /// Never below nothing: a spend beyond the balance, which no caller makes, or a damaged save leaves it empty.
    static inline const Stored<int> coins{"coins_count", StoredRule::Count()};
    static inline const Stored<int> gems{"gems_count", StoredRule::Count()};
    static inline const Stored<int> totalSpendCoins{"total_spend_coins", StoredRule::Count()};
    static inline const Stored<int> totalEarnedCoins{"total_earned_coins", StoredRule::Count()};
    static inline const Stored<int> totalPurchaseCount{"total_purchases_count", StoredRule::Count()};
    static inline const Stored<int> totalSpendBucks{"total_spend_bucks", StoredRule::Count()};
    static inline const Stored<int> matchCount{"match_count", StoredRule::Count()};
    static inline const Stored<float> topDistance{"top_distance", StoredRule::Measure(),
                                                  std::numeric_limits<float>::lowest()};
    static inline const Stored<float> totalDistance{"total_distance", StoredRule::Measure(0)};
    static inline const Stored<int> totalOpenedChestCount{"opened_chest_count", StoredRule::Count()};
    static inline const Stored<int> inviteCount{"invite_count", StoredRule::Count()};
    static inline const Stored<int> sessionsCount{"sessions_count_key", StoredRule::Count()};
    static inline const Stored<float> minutesInGame{"minutes_in_game", StoredRule::Measure(0)};
    static inline const Stored<bool> tutorialPhases[] = {{"is_first_tutorial_phase_complete", StoredRule::Flag()},
                                                         {"is_second_tutorial_phase_complete", StoredRule::Flag()},
                                                         {"is_third_tutorial_phase_complete", StoredRule::Flag()}};

    Collisions collisions;
    int matchPerSessionCount = 0;
    float secondsInGameOnCurrentSession = 0;  ///< Not yet in the stored minutes.
    bool isApplicationInFocus = false;
    bool isIngameChestTaken = false;

    COMPONENT(StatisticsManager, Component)
};

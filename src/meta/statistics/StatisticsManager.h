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
class Settling;

/// The player's wallet and counters, and the door through which analytics events leave the game.
///
/// The store is the only truth, so nearly everything here is static. A plain value is a Stored, read and written in
/// place: `StatisticsManager::LevelCompleteCount += 1`. A value whose change has consequences has a setter instead.
/// Players' saved games hold these keys, misspellings included. Nearly every file includes this one, so the keys are
/// made with their rules in StatisticsManager.cpp, once, rather than by each of those files at the start.
class StatisticsManager final : public SingletonBehaviour<StatisticsManager> {
public:
    // The wallet. It takes any amount, and stops at nothing and at the top: whoever takes a price tests the balance
    // first. Coins and gems are given only within a settlement (Settle), whose token a grant takes, the coins picked up
    // in flight included. The amounts and the new balance are told once the settlement is saved, and not at all if it
    // is undone.

    static inline Event<int> OnCoinsChanged;  ///< The new balance.
    static inline Event<int> OnAddCoins;      ///< The amount, afterwards.
    static inline Event<int> OnSubCoins;      ///< The amount, afterwards.
    static inline Event<int> OnGemsChaged;    ///< The new balance.
    static inline Event<int> OnAddGems;       ///< The amount, afterwards.
    static inline Event<int> OnSubGems;       ///< The amount, afterwards.

    /// The words for a grant that the wallet cannot hold, which is refused whole (SettlementRefused) rather than cut
    /// to what is left below the most that it holds.
    static constexpr const char* WalletFullText = "ui.wallet.full";

    static int Coins() { return coins; }
    /// Whether `count` more coins fit below the most that the wallet holds.
    static bool HasRoomForCoins(int count);
    static void AddCoins(int count, const Settling& settling);
    static void SubCoins(int count);
    static int Gems() { return gems; }
    static bool HasRoomForGems(int count);
    static void AddGems(int count, const Settling& settling);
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
    static const Stored<bool> FirstPurchaseComplete;
    static const Stored<bool> SecondPurchaseComplete;
    static const Stored<bool> ThirdPurchaseComplete;
    static const Stored<DateTime> LastPurchaseDate;
    static const Stored<DateTime> LastVideoWatchTime;

    // Matches.

    static inline Event<float> OnTotalDistanceChange;

    static int MatchCount() { return matchCount; }
    /// Closes a match: reports its milestone, if it is one, and its collisions.
    static void SetMatchCount(int value);
    /// One more match, closed as above.
    static void CountMatch();
    static int MatchPerSessionCount() { return Instance()->matchPerSessionCount; }
    static const Stored<int> MatchCountWithoutUseBooster;
    static const Stored<int> LevelCompleteCount;
    static float TopDistance() { return topDistance; }
    /// Keeps only a new record.
    static void SetTopDistance(float value);
    static const Stored<float> PrevDistance;
    static float TotalDistance() { return totalDistance; }
    static void SetTotalDistance(float value);
    static const Stored<bool> IsPerfectPassage;
    static const Stored<int> TotalAbilityUsings;
    static const Stored<int> TotalRievivesCount;
    static const Stored<int> TotalNewTopCount;
    static const Stored<SkinType> ChoosingSkinType;

    // Tutorials. Setting a phase reports it as finished, whatever the value.

    static inline Event<> OnSecondTutorialPhaseComplete;

    static bool IsFirstTutorialPhaseComplete() { return tutorialPhases[0]; }
    static void SetIsFirstTutorialPhaseComplete(bool value) { SetTutorialPhase(0, value); }
    static bool IsSecondTutorialPhaseComplete() { return tutorialPhases[1]; }
    static void SetIsSecondTutorialPhaseComplete(bool value);
    static bool IsThirdTutorialPhaseComplete() { return tutorialPhases[2]; }
    static void SetIsThirdTutorialPhaseComplete(bool value) { SetTutorialPhase(2, value); }
    static bool IsTutorialComplete();
    static const Stored<bool> IsFirstUseBoosterTutorialComplete;
    /// Whether the menu should point at a booster: one is due, and the player can afford it.
    static bool IsUseBoosterTutorialAvailable();
    static const Stored<bool> IsThrowTutorialShown;
    static const Stored<bool> IsStoryShown;
    static const Stored<bool> IsAbilityUnlocked;
    static const Stored<bool> IsUpgradeTutorialComplete;
    static bool IsUpgradeTutorialAvailable() { return false; }

    // Chests, quests, gifts, achievements and leagues.

    static inline Event<int> OnChestOpen;  ///< The new total.

    static int TotalOpenedChestCount() { return totalOpenedChestCount; }
    static void SetTotalOpenedChestCount(int value);
    static const Stored<int> ChestGetCount;
    static const Stored<bool> IsOneMoreChestActive;
    static bool IsIngameChestTaken() { return Instance()->isIngameChestTaken; }
    static void SetIsIngameChestTaken(bool value) { Instance()->isIngameChestTaken = value; }
    static const Stored<int> DailyMissionsCompletePerDay;
    static const Stored<int> DailyMissionsGetRewardPerDay;
    static const Stored<int> TotalDailyQuestFinished;
    static const Stored<int> CurrentGiftSequenceNumber;
    static const Stored<int> LastGiftNumber;
    static const Stored<bool> IsFirstSequenceDailyGiftClaimed;
    static const Stored<int> AchievementsOpen;
    static const Stored<int> UpgradeCount;
    static const Stored<int> LastUpgradeMatch;
    static int InviteCount() { return inviteCount; }
    /// Counts as one more invitation of the day.
    static void SetInviteCount(int value);
    static const Stored<int> InviteCountInDay;
    static const Stored<int> LeaderboardWorldPosition;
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
    static Stored<DateTime> FirstLaunchTime() { return firstLaunchTime.Or(DateTime::UtcNow()); }
    static const Stored<bool> IsNeedSendRetentionEvents;
    static const Stored<int> CurrentDayReturnCount;
    static const Stored<int> DayForCurrentDayReturnCount;

    // Analytics. Sent within a settlement, an event or a user property goes out once its save holds it, and never if
    // it is undone.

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
    static void TellTotal(const Stored<int>& total);
    static void SetTutorialPhase(int index, bool isComplete);

    void MicroAchievement_OnReaching(MicroAchievement& achievement);
    void GUIScreen_OnScreenShow(GUIScreen& screen);
    void ConsumableObject_OnUsedConsumableObject();
    void ObstacleBase_OnCollision(ObstacleBase& obstacle);

    static const StoredFamily<bool> leagueReach;
    static const StoredFamily<bool> leagueShownReached;
    static const Stored<DateTime> firstLaunchTime;
    /// Never below nothing: a spend beyond the balance, which no caller makes, or a damaged save leaves it empty.
    static const Stored<int> coins;
    static const Stored<int> gems;
    static const Stored<int> totalSpendCoins;
    static const Stored<int> totalEarnedCoins;
    static const Stored<int> totalPurchaseCount;
    static const Stored<int> totalSpendBucks;
    static const Stored<int> matchCount;
    static const Stored<float> topDistance;
    static const Stored<float> totalDistance;
    static const Stored<int> totalOpenedChestCount;
    static const Stored<int> inviteCount;
    static const Stored<int> sessionsCount;
    static const Stored<float> minutesInGame;
    static const Stored<bool> tutorialPhases[3];

    Collisions collisions;
    int matchPerSessionCount = 0;
    float secondsInGameOnCurrentSession = 0;  ///< Not yet in the stored minutes.
    bool isApplicationInFocus = false;
    bool isIngameChestTaken = false;

    COMPONENT(StatisticsManager, Component)
};

/*
 * Keeps the player's wallet, counters and tutorial progress in saved values, and tells listeners
 * when certain of them change. Wallet methods change the balance at once but leave their events to
 * AfterSettling, while the distance, chest and tutorial setters raise theirs directly. OnEnable
 * subscribes to events of the game, its screens and its obstacles, and the handlers turn these
 * into counts. Play time has two parts: saved minutes, and the seconds of the current stretch,
 * which Update gathers while the game is in focus and CheckMinutesInGame moves into the save.
 */
#include "meta/statistics/StatisticsManager.h"

#include "engine/core/Text.h"
#include "flight/consumables/ConsumableInfo.h"
#include "flight/consumables/ConsumableObject.h"
#include "flight/obstacles/ObstacleBase.h"
#include "flight/obstacles/gun/Cannonball.h"
#include "frame/app/GameManager.h"
#include "frame/data/Settlement.h"
#include "gui/core/GUIScreen.h"
#include "levels/GameSettings.h"
#include "meta/achievements/MicroAchievement.h"
#include "meta/leagues/League.h"
#include "platform/analytics/QvFirebaseManager.h"
#include "platform/application/QvApplicationStateRegister.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/analytics/UserProperties.h"
#include "shop/ShopManager.h"
#include "shop/skins/SkinsPopup.h"

REGISTER(StatisticsManager)

// The keys of the player's save that StatisticsManager.h declares.

const Stored<bool> StatisticsManager::FirstPurchaseComplete{"first_purchase_complete", StoredRule::Flag()};
const Stored<bool> StatisticsManager::SecondPurchaseComplete{"second_purchase_complete", StoredRule::Flag()};
const Stored<bool> StatisticsManager::ThirdPurchaseComplete{"third_purchase_complete", StoredRule::Flag()};
const Stored<DateTime> StatisticsManager::LastPurchaseDate{"last_purchase_date", StoredRule::PastTime()};
const Stored<DateTime> StatisticsManager::LastVideoWatchTime{"last_video_watch_time", StoredRule::PastTime()};
const Stored<int> StatisticsManager::MatchCountWithoutUseBooster{"matches_count_without_use_booster",
                                                                 StoredRule::Count()};
const Stored<int> StatisticsManager::LevelCompleteCount{"level_complete_count", StoredRule::Count()};
const Stored<float> StatisticsManager::PrevDistance{"previous_distance", StoredRule::Measure()};
// Starts out true, unlike the flags around it: the passage counts as perfect until something
// clears it.
const Stored<bool> StatisticsManager::IsPerfectPassage{"is_perfect_passage", StoredRule::Flag(), true};
const Stored<int> StatisticsManager::TotalAbilityUsings{"ability_usings_count", StoredRule::Count()};
const Stored<int> StatisticsManager::TotalRievivesCount{"revive_usings_count", StoredRule::Count()};
const Stored<int> StatisticsManager::TotalNewTopCount{"new_top_count", StoredRule::Count()};
const Stored<SkinType> StatisticsManager::ChoosingSkinType{"choosing_skin_type", StoredRule::Choice(),
                                                           SkinType::Default};
const Stored<bool> StatisticsManager::IsFirstUseBoosterTutorialComplete{"is_first_use_booster_complete",
                                                                        StoredRule::Flag()};
const Stored<bool> StatisticsManager::IsThrowTutorialShown{"is_throw_tutorial_shown", StoredRule::Flag()};
const Stored<bool> StatisticsManager::IsStoryShown{"is_story_shown", StoredRule::Flag()};
const Stored<bool> StatisticsManager::IsAbilityUnlocked{"is_ability_unlocked", StoredRule::Flag()};
const Stored<bool> StatisticsManager::IsUpgradeTutorialComplete{"is_upgrade_tutorial_complete", StoredRule::Flag()};
const Stored<int> StatisticsManager::ChestGetCount{"chest_get_count", StoredRule::Count()};
const Stored<bool> StatisticsManager::IsOneMoreChestActive{"is_one_more_chest_active", StoredRule::Flag()};
const Stored<int> StatisticsManager::DailyMissionsCompletePerDay{"daily_missions_complete_per_day",
                                                                 StoredRule::Count()};
const Stored<int> StatisticsManager::DailyMissionsGetRewardPerDay{"daily_missions_get_reward_per_day",
                                                                  StoredRule::Count()};
const Stored<int> StatisticsManager::TotalDailyQuestFinished{"daily_quest_finished_count", StoredRule::Count()};
// The rule is given the number of sequences as its bound, so it follows GiftManager if that number
// changes.
const Stored<int> StatisticsManager::CurrentGiftSequenceNumber{"gift_sequence_number",
                                                               StoredRule::Index(GiftManager::SEQUENCES_COUNT)};
const Stored<int> StatisticsManager::LastGiftNumber{"last_gift_number", StoredRule::Index(GiftManager::GIFT_COUNT)};
// The capitals belong to the key, although most others are in lower case. Changing them would lose
// sight of values already saved.
const Stored<bool> StatisticsManager::IsFirstSequenceDailyGiftClaimed{"Is_First_Sequence_Daily_Gift_Claimed",
                                                                      StoredRule::Flag()};
const Stored<int> StatisticsManager::AchievementsOpen{"Achievements_Open", StoredRule::Count()};
const Stored<int> StatisticsManager::UpgradeCount{"upgrade_count", StoredRule::Count()};
const Stored<int> StatisticsManager::LastUpgradeMatch{"last_upgrade_match", StoredRule::Count()};
const Stored<int> StatisticsManager::InviteCountInDay{"invite_count_in_day", StoredRule::Count()};
// Starts at the largest int, so that any real position compares as better than having none.
const Stored<int> StatisticsManager::LeaderboardWorldPosition{"leaderboard_world_position", StoredRule::Count(),
                                                              std::numeric_limits<int>::max()};
const Stored<bool> StatisticsManager::IsNeedSendRetentionEvents{"is_need_send_retention_events", StoredRule::Flag()};
const Stored<int> StatisticsManager::CurrentDayReturnCount{"current_day_return_count", StoredRule::Count()};
const Stored<int> StatisticsManager::DayForCurrentDayReturnCount{"day_for_current_day_return_count",
                                                                 StoredRule::Count()};
// One flag for each league, its key made by putting the league's own key in place of the braces.
// Renaming a league key would therefore part the flag from its saved value.
const StoredFamily<bool> StatisticsManager::leagueReach =
    StoredFamily<bool>::Named("league_reach_prefix{}", StoredRule::Flag(), LeagueKeys::All());
const StoredFamily<bool> StatisticsManager::leagueShownReached =
    StoredFamily<bool>::Named("league_achevement_screen_reach_prefix{}", StoredRule::Flag(), LeagueKeys::All());
const Stored<DateTime> StatisticsManager::firstLaunchTime{"first_launch_time", StoredRule::PastTime()};
const Stored<int> StatisticsManager::coins{"coins_count", StoredRule::Count()};
const Stored<int> StatisticsManager::gems{"gems_count", StoredRule::Count()};
const Stored<int> StatisticsManager::totalSpendCoins{"total_spend_coins", StoredRule::Count()};
const Stored<int> StatisticsManager::totalEarnedCoins{"total_earned_coins", StoredRule::Count()};
const Stored<int> StatisticsManager::totalPurchaseCount{"total_purchases_count", StoredRule::Count()};
const Stored<int> StatisticsManager::totalSpendBucks{"total_spend_bucks", StoredRule::Count()};
const Stored<int> StatisticsManager::matchCount{"match_count", StoredRule::Count()};
// Starts at the lowest float, so the first distance given to SetTopDistance beats it.
const Stored<float> StatisticsManager::topDistance{"top_distance", StoredRule::Measure(),
                                                   std::numeric_limits<float>::lowest()};
const Stored<float> StatisticsManager::totalDistance{"total_distance", StoredRule::Measure(0)};
const Stored<int> StatisticsManager::totalOpenedChestCount{"opened_chest_count", StoredRule::Count()};
const Stored<int> StatisticsManager::inviteCount{"invite_count", StoredRule::Count()};
const Stored<int> StatisticsManager::sessionsCount{"sessions_count_key", StoredRule::Count()};
const Stored<float> StatisticsManager::minutesInGame{"minutes_in_game", StoredRule::Measure(0)};
// The position in this array is the phase number less one: SetIsSecondTutorialPhaseComplete writes
// index 1. IsTutorialComplete goes over the whole array, so a phase added here is required there
// too.
const Stored<bool> StatisticsManager::tutorialPhases[] = {{"is_first_tutorial_phase_complete", StoredRule::Flag()},
                                                          {"is_second_tutorial_phase_complete", StoredRule::Flag()},
                                                          {"is_third_tutorial_phase_complete", StoredRule::Flag()}};

namespace {

// Subtracts from the limit instead of adding to the balance, because the sum itself could
// overflow. With 2147483640 in the wallet there is room for 7: a count of 7 passes and 8 doesn't.
// The balance must not be negative, or the subtraction would overflow in turn.
bool HasRoom(int balance, int count) {
    return count <= std::numeric_limits<int>::max() - balance;
}

// Throws instead of returning a result, so the caller's remaining steps don't run. The exception
// carries the wallet's text and a detailed message with the amounts.
void RequireRoom(int balance, int count, std::string_view what) {
    if (!HasRoom(balance, count)) {
        throw SettlementRefused(
            StatisticsManager::WalletFullText,
            fmt::format("{} {} would pass the most that the wallet holds, with {} in it", count, what, balance));
    }
}

}  // namespace

// For asking beforehand: the same test as in AddCoins, but answered with false where that one
// throws.
bool StatisticsManager::HasRoomForCoins(int count) {
    return HasRoom(coins, count);
}

bool StatisticsManager::HasRoomForGems(int count) {
    return HasRoom(gems, count);
}

// The amounts and the balance are told only once the settlement's save holds them, and not at all if it is undone:
// the listeners, the counter and what they pay or show in turn hear only of what is kept.
void StatisticsManager::AddCoins(int count, const Settling&) {
    // Must come before the addition, so that a refusal leaves the balance untouched.
    RequireRoom(coins, count, "coins");
    coins += count;
    // The count is captured by value, as this runs after the method has returned. The balance in
    // the next one is read only when it runs, so it includes later changes of the same settlement.
    AfterSettling([count] { OnAddCoins(count); });
    AfterSettling([] { OnCoinsChanged(coins); });
}

void StatisticsManager::SubCoins(int count) {
    // The count isn't compared with the balance here; having enough coins is the caller's part.
    coins -= count;
    AfterSettling([] { OnCoinsChanged(coins); });
    // Spent coins also go into a running total, which SubGems has no counterpart for.
    AddToTotal(totalSpendCoins, count);
    AfterSettling([count] { OnSubCoins(count); });
}

void StatisticsManager::AddGems(int count, const Settling&) {
    // Coins and gems have separate limits, so a full purse of one doesn't block the other.
    RequireRoom(gems, count, "gems");
    gems += count;
    AfterSettling([] { OnGemsChaged(gems); });
    AfterSettling([count] { OnAddGems(count); });
}

void StatisticsManager::SubGems(int count) {
    // As with coins, the caller has to know that the balance covers the count.
    gems -= count;
    AfterSettling([] { OnGemsChaged(gems); });
    AfterSettling([count] { OnSubGems(count); });
}

void StatisticsManager::SetTopDistance(float value) {
    // The record only rises: a shorter or equal distance writes nothing.
    if (value > topDistance) topDistance = value;
}

void StatisticsManager::SetTotalDistance(float value) {
    // Replaces the total and doesn't add to it, so the caller passes the new sum. Listeners are
    // told on each call, even if the value is the same.
    totalDistance = value;
    OnTotalDistanceChange(value);
}

void StatisticsManager::SetIsSecondTutorialPhaseComplete(bool value) {
    SetTutorialPhase(1, value);
    // Raised on every call with true, also when the phase was complete already; a reset to false
    // is silent.
    if (value) OnSecondTutorialPhaseComplete();
}

bool StatisticsManager::IsTutorialComplete() {
    return std::ranges::all_of(tutorialPhases, &Stored<bool>::Get);
}

bool StatisticsManager::IsUseBoosterTutorialAvailable() {
    const GameSettings& settings = GameSettings::Instance();
    const bool hasUsedOne = IsFirstUseBoosterTutorialComplete;
    // Due for a player who has never used a booster, and again after enough matches without one.
    // If the setting is 5, a player who has used one isn't reminded at 4 matches but is at 5.
    const bool isDue = !hasUsedOne || MatchCountWithoutUseBooster >= settings.matchCountRemindToUseBooster;
    if (!IsSecondTutorialPhaseComplete() || !isDue) return false;

    // One fitting item is enough, and an empty catalogue gives false.
    return std::ranges::any_of(ShopManager::Consumables(), [&](const auto& item) {
        // The first time, only the booster that the tutorial is about will do; a reminder accepts
        // any kind.
        const bool isSuitable = hasUsedOne || item->GetConsumablesType() == settings.tutorialBoosterType;
        // Asks for coins in particular, so an item that can't be bought with them doesn't count.
        return isSuitable && item->CanBuy(CurrencyType::Coins);
    });
}

void StatisticsManager::SetTotalOpenedChestCount(int value) {
    // Sets the count outright, whereas showing the roulette screen adds one; both raise
    // OnChestOpen with the new number.
    totalOpenedChestCount = value;
    OnChestOpen(value);
}

void StatisticsManager::SetInviteCount(int value) {
    // Each call counts as one invitation for the day, whatever the difference between the old
    // total and the new one.
    InviteCountInDay += 1;
    inviteCount = value;
}

float StatisticsManager::MinutesInGame() {
    const Ref<StatisticsManager> self = InstanceIfExist();
    // Without a live instance only the saved minutes count. With 12 saved and 90 seconds in the
    // current stretch the result is 13.5.
    const float minutes = minutesInGame + (self ? self->secondsInGameOnCurrentSession / 60 : 0);
    // Reading the value also reports it to analytics, so this is no plain getter to call each
    // frame.
    QvFirebaseManager::SetUserProperty(UserProperties::TOTAL_MINUTES_IN_GAME, ToText(minutes));
    return minutes;
}

void StatisticsManager::CheckMinutesInGame(bool isEnteredBackground) {
    StatisticsManager& self = *Instance();
    if (isEnteredBackground) {
        // Saves the sum of both parts, and only then clears the seconds. Left standing, they would
        // be added again at the next reading.
        minutesInGame = MinutesInGame();
        self.secondsInGameOnCurrentSession = 0;
    }
    // Stops or resumes the counting in Update. If the application stops after it was suspended,
    // the second save adds nothing, since the seconds are zero and haven't grown.
    self.isApplicationInFocus = !isEnteredBackground;
}

void StatisticsManager::Awake() {
    SingletonBehaviour::Awake();
    // Written once, on the first start, and kept from then on because the key exists afterwards.
    if (!FirstLaunchTime().Exists()) FirstLaunchTime() = GameManager::CurrentDateTime();
    // A player who had matches before days were counted has no true first day to count from.
    if (!IsNeedSendRetentionEvents.Exists()) IsNeedSendRetentionEvents = MatchCount() < 1;
}

void StatisticsManager::OnEnable() {
    Listen(GameManager::OnGameLoaded, [] { CheckRetentionEvents(false); });
    Listen(QvApplicationStateRegister::OnApplicationEnteredBackground,
           [](bool isAway) { CheckRetentionEvents(isAway); });
    // A stop is treated like going to the background, so the last stretch of play is saved as
    // well.
    Listen(GameManager::OnApplicationStop, [] { CheckMinutesInGame(true); });
    // The length of the absence isn't needed, as no seconds are counted during it.
    Listen(GameManager::OnGameSuspend, [](bool isAway, TimeSpan) { CheckMinutesInGame(isAway); });
    Listen(MicroAchievement::OnReaching, &StatisticsManager::MicroAchievement_OnReaching);
    Listen(GUIScreen::OnScreenShow, &StatisticsManager::GUIScreen_OnScreenShow);
    Listen(SkinsPopup::OnChangeSkin, [](SkinType skin) { ChoosingSkinType = skin; });
    Listen(ConsumableObject::OnUsedConsumableObject, &StatisticsManager::ConsumableObject_OnUsedConsumableObject);
    Listen(ObstacleBase::OnCollision, &StatisticsManager::ObstacleBase_OnCollision);
    // Cannonballs report through an event of their own, so they are counted here and not in the
    // obstacle switch.
    Listen(Cannonball::OnCollisionWithCharacter, [this] { ++collisions.cannonball; });
}

void StatisticsManager::Update() {
    // Unscaled time keeps counting real seconds when the game's time is slowed or halted.
    if (isApplicationInFocus) secondsInGameOnCurrentSession += Time::UnscaledDelta();
}

void StatisticsManager::MicroAchievement_OnReaching(MicroAchievement& achievement) {
    // Only the first level adds to the count, so an achievement that climbs to level 2 or 3 isn't
    // counted again.
    if (achievement.AchievementLevel() == 1) AchievementsOpen += 1;
}

void StatisticsManager::GUIScreen_OnScreenShow(GUIScreen& screen) {
    // Showing the wheel is what counts as opening a chest; other screens pass without effect.
    if (screen.ScreenType() == GUIScreenType::Roulette) {
        totalOpenedChestCount += 1;
        OnChestOpen(totalOpenedChestCount);
    }
}

void StatisticsManager::ConsumableObject_OnUsedConsumableObject() {
    // Restarts the count towards the next reminder, while the flag below moves
    // IsUseBoosterTutorialAvailable from its first-time rule to the reminder rule.
    MatchCountWithoutUseBooster = 0;
    IsFirstUseBoosterTutorialComplete = true;
}

void StatisticsManager::ObstacleBase_OnCollision(ObstacleBase& obstacle) {
    switch (obstacle.GetObstacleType()) {
        case ObstacleTypes::Spikes: ++collisions.spikes; break;
        case ObstacleTypes::Trampoline: ++collisions.trampoline; break;
        case ObstacleTypes::SnowPlatform: ++collisions.snowPlatform; break;
        case ObstacleTypes::StickyWall: ++collisions.stickyWall; break;
        // Other kinds of obstacle are deliberately left uncounted; a new kind needs its own
        // counter and case.
        default: break;
    }
}

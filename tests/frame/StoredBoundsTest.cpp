#include <limits>

#include "engine/storage/PlayerStore.h"
#include "frame/data/CustomPlayerPrefs.h"
#include "frame/data/json/JsonConvert.h"
#include "gui/core/GUIManager.h"
#include "harness/LevelFiles.h"
#include "harness/MenuGameTest.h"
#include "levels/LevelsManager.h"
#include "levels/StageLevel.h"
#include "levels/format/LevelDescription.h"
#include "shop/ShopManager.h"

// A saved game at and past the edges of what its values can hold goes through a win, a loss, purchases and a refill of
// hearts. The game may not overflow (the sanitized build stops at that), stop, or leave a counter worse than it found
// it.

namespace {

constexpr int Top = std::numeric_limits<int>::max();
constexpr int Bottom = std::numeric_limits<int>::min();

/// A date as the store keeps it.
std::string Stored(DateTime date) {
    return std::to_string(date.ToBinary());
}
const std::string FarFuture = Stored(DateTime(DateTime::MaxTicks));
const std::string FarPast = Stored(DateTime(1));

struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::variant<int, std::string>>> store;
    /// Asked at the end.
    std::function<void()> check;
};

void Stays(const std::string& key, int value) {
    EXPECT_EQ(PlayerStore::GetInt(key), value) << key;
}

void Between(const std::string& key, int low, int high) {
    const int value = PlayerStore::GetInt(key);
    EXPECT_TRUE(value >= low && value <= high) << key << " is " << value;
}

const Case cases[] = {
    {"TheWalletAtTheTop", {{"coins_count", Top}}, [] { Between("coins_count", Top - 1000, Top); }},
    {"AnEmptyWallet", {{"coins_count", 0}}, [] { Between("coins_count", 1, Top - 1); }},
    {"AWalletBelowZero", {{"coins_count", -1}}, [] { Between("coins_count", 1, Top - 1); }},
    {"TheWalletAtTheBottom", {{"coins_count", Bottom}}, [] { Between("coins_count", Bottom, 0); }},
    {"HeartsAtTheTop", {{"consumable_Heart", Top}}, [] { Between("consumable_Heart", Top - 1, Top); }},
    {"NoHearts", {{"consumable_Heart", 0}}, [] { Between("consumable_Heart", 1, 5); }},
    {"HeartsBelowZero", {{"consumable_Heart", -1}}, [] { Between("consumable_Heart", 1, 5); }},
    {"HeartsAtTheBottom", {{"consumable_Heart", Bottom}}, [] { Between("consumable_Heart", 1, 5); }},
    {"BoostersAtTheTop",
     {{"consumable_Magnet", Top}, {"consumable_Shield", Top}},
     [] {
         Stays("consumable_Magnet", Top);
         Stays("consumable_Shield", Top);
     }},
    {"BoostersBelowZero", {{"consumable_Magnet", -1}}, [] { Stays("consumable_Magnet", 1); }},
    {"CountersAtTheTop",
     {{"match_count", Top},
      {"level_complete_count", Top},
      {"current_stage_level_passes_count", Top},
      {"total_earned_coins", Top},
      {"total_spend_coins", Top},
      {"total_purchases_count", Top},
      {"total_spend_bucks", Top},
      {"sessions_count_key", Top},
      {"matches_count_without_use_booster", Top},
      {"opened_chest_count", Top}},
     [] {
         for (const char* key : {"match_count", "level_complete_count", "total_earned_coins", "total_spend_coins",
                                 "total_purchases_count", "total_spend_bucks", "sessions_count_key"}) {
             Stays(key, Top);
         }
     }},
    {"CountersAtTheBottom",
     {{"match_count", Bottom}, {"LastMatchCount", Top}, {"total_spend_coins", Bottom}, {"last_gift_number", Top}},
     [] { Between("match_count", 1, 10); }},
    {"AHeartDueInTheFarFuture",
     {{"consumable_Heart", 1}, {"consumable_hearth_appear_date_time", FarFuture}},
     [] { Between("consumable_Heart", 4, 5); }},
    {"AHeartDueInTheFarPast",
     {{"consumable_Heart", 1}, {"consumable_hearth_appear_date_time", FarPast}},
     [] { Between("consumable_Heart", 4, 5); }},
    {"OffersAndQuestsFromTheFarFuture",
     {{"last_quest_date", FarFuture},
      {"offline_reward_date_key", FarFuture},
      {"free_chest_appear_time", FarFuture},
      {"x2coins_appear_time", FarFuture},
      {"menu_proposal_DailyGift", FarFuture},
      {"menu_proposal_FreeChest", FarFuture},
      {"last_foolish_popup_date", FarFuture},
      {"last_ingame_chest", FarFuture},
      {"subscription_reward_date", FarFuture},
      {"LastInterstitialshowDate", FarFuture},
      {"last_background_state_change_time", FarFuture},
      {"level_complete_count", 3}},  // For the gift and the chest to be offered.
     [] {
         // A clock set back leaves these ahead of it: each comes back within a day, the longest pause of them.
         for (const char* key : {"last_quest_date", "offline_reward_date_key", "free_chest_appear_time",
                                 "menu_proposal_DailyGift", "menu_proposal_FreeChest"}) {
             EXPECT_LE(CustomPlayerPrefs::GetDateTime(key), DateTime::Now().AddDays(1)) << key;
         }
     }},
    {"OffersAndQuestsFromTheFarPast",
     {{"last_quest_date", FarPast},
      {"offline_reward_date_key", FarPast},
      {"free_chest_appear_time", FarPast},
      {"x2coins_appear_time", FarPast},
      {"menu_proposal_DailyGift", FarPast},
      {"subscription_reward_date", FarPast},
      {"last_background_state_change_time", FarPast}},
     [] {}},
};

void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

class StoredBoundsTest : public MenuGameTest, public testing::WithParamInterface<Case> {
protected:
    StoredBoundsTest() {
        PlayerStore::SetInt("coins_count", 5000);
        // A past member, whom the club is not offered again: its popup would stand in the way of the throws.
        PlayerStore::SetInt("is_subscription_active_once", 1);
        for (const auto& [key, value] : GetParam().store) {
            std::visit([&key](const auto& v) { Store(key, v); }, value);
        }
    }

    static void Store(const std::string& key, int value) { PlayerStore::SetInt(key, value); }
    static void Store(const std::string& key, const std::string& value) { PlayerStore::SetString(key, value); }

    static void Bare(const std::string& stage, float finishHeight) {
        const ObstacleDescription finish{.position = {0, finishHeight, 0}, .obstacleTypes = ObstacleTypes::Finish};
        LevelFiles::Replace(stage, JsonConvert::SerializeObject(LevelDescription{.obstacleDescriptions = {finish}}));
    }

    /// In flight, pulled back and held while time is slow: higher than a throw alone.
    void Fling() {
        Down({540, 900});
        Move({540, 450});
        Wait(3);
        Up();
    }
    /// Straight up from the menu, falling back near the start.
    void Throw() {
        Down({540, 900});
        Until("state Aiming");
        Wait(0.6);
        Move({540, 400});
        Wait(0.2);
        Up();
    }
    /// Past the award and whatever the stored values bring up on the way (offers, rewards), until the menu is free.
    void ToTheMenu() {
        for (int frame = 0, calm = 0; calm < FramesPerSecond; ++frame) {
            ASSERT_LT(frame, 60 * FramesPerSecond) << ScreenContents::Read().Describe();
            const Ref<StageLevel> level = LevelsManager::CurrentStageLevel();
            const bool isFree = level && level->CurrentStageLevelState() == StageLevelStates::MainMenu &&
                                !GUIManager::ActivePopup() && IsInputFree();
            calm = isFree ? calm + 1 : 0;
            const ScreenContents screen = ScreenContents::Read();
            const auto button =
                std::ranges::find_if(ButtonsOnTheWay, [&](auto name) { return screen.FindControl(name); });
            if (!isFree && button != std::end(ButtonsOnTheWay)) {
                Tap(*button);
            } else {
                Frame();
            }
        }
    }

    static constexpr const char* ButtonsOnTheWay[] = {"Collect", "Next", "Close", "Ok"};
};

TEST_P(StoredBoundsTest, SurvivesAWinALossPurchasesAndARefill) {
    Bare("stage_1_1", 34);
    Bare("stage_1_2", 80);
    ToTheMenu();

    Throw();
    Wait(1);
    Fling();
    Until("state ResultWin");
    ToTheMenu();

    Throw();
    Until("state ResultLose");
    ToTheMenu();

    for (const char* item : {"heart", "magnet", "skin_shaggy"}) {
        ShopManager::Buy(ShopManager::FindItem(item), CurrencyType::Coins);
    }
    bool isAnswered = false;
    ShopManager::Buy(ShopManager::FindItem("coins_handful"), CurrencyType::Real,
                     [&](const PurchaseResult&) { isAnswered = true; });
    Tap("Buy");
    ASSERT_TRUE(RunUntil([&] { return isAnswered; }));
    Wait(1);

    Minimise();
    Skip(2 * 3600);
    Restore();
    Wait(2);
    GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(Edges, StoredBoundsTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace

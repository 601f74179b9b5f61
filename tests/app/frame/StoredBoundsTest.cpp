#include <cmath>
#include <limits>

#include "engine/storage/PlayerStore.h"
#include "frame/data/CustomPlayerPrefs.h"
#include "frame/data/Stored.h"
#include "frame/data/json/JsonConvert.h"
#include "gui/core/GUIManager.h"
#include "gui/core/GUIPopup.h"
#include "harness/LevelFiles.h"
#include "harness/MenuGameTest.h"
#include "harness/StoredChecks.h"
#include "levels/LevelsManager.h"
#include "levels/StageLevel.h"
#include "levels/format/LevelDescription.h"
#include "shop/ShopManager.h"

// Every declared key, given whatever a damaged or edited save may hold, reads as its rule allows; and a saved game at
// and past the edges goes through a win, a loss, purchases and a refill of hearts without overflowing (the sanitized
// build stops at that), stopping, or bringing up a popup that the case did not ask for.

namespace {

constexpr int Top = std::numeric_limits<int>::max();
constexpr int Bottom = std::numeric_limits<int>::min();

/// A date as the store keeps it.
std::string Binary(DateTime date) {
    return std::to_string(date.ToBinary());
}
const std::string FarFuture = Binary(DateTime(DateTime::MaxTicks));
const std::string FarPast = Binary(DateTime(1));

/// What a save may hold under any key: each kind that the store keeps, at and beyond the edges of each rule.
const std::pair<const char*, StoredValue> BadValues[] = {
    {"zero", 0},
    {"minus one", -1},
    {"the int's top", Top},
    {"the int's bottom", Bottom},
    {"a float", 1e30f},
    {"minus infinity", -std::numeric_limits<float>::infinity()},
    {"NaN", std::numeric_limits<float>::quiet_NaN()},
    {"a word", std::string("yes")},
    {"a far past date", FarPast},
    {"a far future date", FarFuture},
    {"a huge string", std::string(1 << 20, '7')},
};

using StoredRulesTest = MenuGameTest;

TEST_F(StoredRulesTest, EveryKeyReadsAsItsRuleAllowsWhateverTheSaveHolds) {
    EnterMenu();
    const std::vector<std::string> keys = StoredKeys::KnownKeys();
    // The static keys, and the families' members that a start uses or that their enumerations name.
    EXPECT_GT(keys.size(), 150u);
    int checked = 0;
    for (const std::string& key : keys) {
        const std::vector<const StoredKeys::Declaration*> declarations = StoredKeys::Matching(key);
        ASSERT_EQ(declarations.size(), 1u) << key;
        const StoredKeys::Declaration& declaration = *declarations[0];
        const StoredValue before = PlayerStore::Find(key) ? *PlayerStore::Find(key) : StoredValue();
        const bool existed = PlayerStore::HasKey(key);
        const StoredRule& rule = *declaration.RuleOf(key);
        for (const auto& [name, value] : BadValues) {
            PlayerStore::Set(key, value);
            const StoredValue read = declaration.Read(key);
            EXPECT_EQ(Breach(rule, read), std::nullopt) << key << " holding " << name;
            // What the game stores back, if anything, reads as it did.
            declaration.Use(key);
            EXPECT_EQ(declaration.Read(key), read) << key << " after " << name;
            ++checked;
        }
        if (existed) {
            PlayerStore::Set(key, before);
        } else {
            PlayerStore::DeleteKey(key);
        }
    }
    EXPECT_EQ(checked, static_cast<int>(keys.size() * std::size(BadValues)));
}

struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::variant<int, std::string>>> store;
    /// The popups that these values may bring up in the menu, and with which button each is closed. Any other fails.
    std::map<std::string, std::string> popups;
    /// Asked at the end.
    std::function<void()> check;
};

/// As the game reads it.
StoredValue Read(const std::string& key) {
    return StoredKeys::Matching(key).at(0)->Read(key);
}

void Between(const std::string& key, int low, int high) {
    const int value = std::get<int>(Read(key));
    EXPECT_TRUE(value >= low && value <= high) << key << " is " << value;
}

void NoLaterThan(const std::string& key, DateTime latest) {
    EXPECT_LE(DateTime::FromBinary(std::stoll(std::get<std::string>(Read(key)))).value(), latest) << key;
}

const std::map<std::string, std::string> TheOfflineReward = {{"MoneyOffline", "Collect"}};

const Case cases[] = {
    {"TheWalletAtTheTop", {{"coins_count", Top}}, {}, [] { Between("coins_count", Top - 1000, Top); }},
    {"AnEmptyWallet", {{"coins_count", 0}}, {}, [] { Between("coins_count", 1, Top - 1); }},
    {"AWalletBelowZero", {{"coins_count", -1}}, {}, [] { Between("coins_count", 1, Top - 1); }},
    {"TheWalletAtTheBottom", {{"coins_count", Bottom}}, {}, [] { Between("coins_count", 1, Top - 1); }},
    {"HeartsAtTheTop", {{"consumable_Heart", Top}}, {}, [] { Between("consumable_Heart", Top - 1, Top); }},
    {"NoHearts", {{"consumable_Heart", 0}}, {}, [] { Between("consumable_Heart", 1, 5); }},
    {"HeartsBelowZero", {{"consumable_Heart", -1}}, {}, [] { Between("consumable_Heart", 1, 5); }},
    {"HeartsAtTheBottom", {{"consumable_Heart", Bottom}}, {}, [] { Between("consumable_Heart", 1, 5); }},
    {"BoostersAtTheTop",
     {{"consumable_Magnet", Top}, {"consumable_Shield", Top}},
     {},
     [] {
         Between("consumable_Magnet", Top, Top);
         Between("consumable_Shield", Top, Top);
     }},
    {"BoostersBelowZero", {{"consumable_Magnet", -1}}, {}, [] { Between("consumable_Magnet", 1, 1); }},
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
     {{"Advert", "Close"}},  // Far more than three matches since the last.
     [] {
         for (const char* key : {"match_count", "level_complete_count", "total_earned_coins", "total_spend_coins",
                                 "total_purchases_count", "total_spend_bucks", "sessions_count_key",
                                 "matches_count_without_use_booster", "opened_chest_count"}) {
             Between(key, Top, Top);
         }
         // Begun again at the win's next stage, and counted on by the loss.
         Between("current_stage_level_passes_count", 2, 2);
     }},
    {"CountersAtTheBottom",
     {{"match_count", Bottom},
      {"LastMatchCount", Top},
      {"total_spend_coins", Bottom},
      {"last_gift_number", Top},
      {"sessions_count_key", Bottom}},
     {},
     [] {
         Between("match_count", 2, 2);
         Between("LastMatchCount", 0, 2);
         Between("sessions_count_key", 1, 1);
         Between("last_gift_number", 0, 14);
     }},
    {"AHeartDueInTheFarFuture",
     {{"consumable_Heart", 1}, {"consumable_hearth_appear_date_time", FarFuture}},
     {{"HeartsBankPopup", "Close"}},  // The loss takes the last heart, and the next is half an hour away.
     [] { Between("consumable_Heart", 4, 5); }},
    {"AHeartDueInTheFarPast",
     {{"consumable_Heart", 1}, {"consumable_hearth_appear_date_time", FarPast}},
     {},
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
     TheOfflineReward,
     [] {
         // A clock set back leaves these ahead of it: each comes back within its period, a day at most.
         const DateTime now = DateTime::UtcNow();
         for (const char* key : {"last_quest_date", "offline_reward_date_key", "menu_proposal_DailyGift",
                                 "menu_proposal_FreeChest", "last_foolish_popup_date", "last_ingame_chest",
                                 "subscription_reward_date", "last_background_state_change_time"}) {
             NoLaterThan(key, now);
         }
         for (const char* key : {"free_chest_appear_time", "x2coins_appear_time", "LastInterstitialshowDate"}) {
             NoLaterThan(key, now.AddDays(1));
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
     TheOfflineReward,
     [] {
         // All long over: the quests have been drawn again, the offline coins paid and their period begun anew,
         // and the minimise noted.
         const DateTime now = DateTime::UtcNow();
         for (const char* key : {"last_quest_date", "offline_reward_date_key", "last_background_state_change_time"}) {
             EXPECT_GT(CustomPlayerPrefs::GetDateTime(key), now.AddDays(-1)) << key;
         }
         // The rest may stay long past: each is due, or was paid up to then.
         for (const char* key : {"free_chest_appear_time", "x2coins_appear_time", "menu_proposal_DailyGift",
                                 "subscription_reward_date"}) {
             NoLaterThan(key, now);
         }
     }},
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
    /// Until the menu is free. Only the popups of the case are closed, each with its button and each once in the
    /// test; those of the phase, once in it. Any other, or one that comes back, fails the test.
    void ToTheMenu(const char* phase, const std::map<std::string, std::string>& popups = {}) {
        std::map<std::string, int> shownInPhase;
        for (int frame = 0, calm = 0; calm < FramesPerSecond; ++frame) {
            ASSERT_LT(frame, 60 * FramesPerSecond) << ScreenContents::Read().Describe();
            const Ref<StageLevel> level = LevelsManager::CurrentStageLevel();
            const GUIPopup* popup = level ? GUIManager::ActivePopup() : nullptr;
            const bool isFree =
                level && level->CurrentStageLevelState() == StageLevelStates::MainMenu && !popup && IsInputFree();
            calm = isFree ? calm + 1 : 0;
            if (popup && IsInputFree()) {
                const std::string name = EnumName(popup->TypePopup());
                const int shows = Trace::Count("popup show " + name);
                const auto own = popups.find(name);
                const auto expected = GetParam().popups.find(name);
                ASSERT_TRUE(own != popups.end() || expected != GetParam().popups.end())
                    << "the popup " << name << " was not expected " << phase << ":\n"
                    << ScreenContents::Read().Describe();
                int& tapped = own != popups.end() ? shownInPhase[name] : closedAt[name];
                const std::string& button = own != popups.end() ? own->second : expected->second;
                if (shows > tapped && ScreenContents::Read().FindControl(button)) {
                    ASSERT_EQ(tapped, 0) << "the popup " << name << " came back " << phase;
                    tapped = shows;
                    Tap(button);
                    continue;
                }
            }
            Frame();
        }
    }

    /// The number of times that each popup of the case had been shown when it was closed.
    std::map<std::string, int> closedAt;
};

TEST_P(StoredBoundsTest, SurvivesAWinALossPurchasesAndARefill) {
    Bare("stage_1_1", 34);
    Bare("stage_1_2", 80);
    ToTheMenu("at the start");

    Throw();
    Wait(1);
    Fling();
    Until("state ResultWin");
    // The win's own: its coins, and the tower's way on.
    Until("popup show MoneyFlying");
    Tap("Collect");
    Wait(0.5);
    if (std::ranges::count(ScreenContents::Read().texts, "Advert") > 0) {
        ASSERT_TRUE(GetParam().popups.contains("Advert")) << "an interstitial was not expected after the win";
        Tap("Close");
    }
    Tap("Next");
    ToTheMenu("after the win");

    Throw();
    Until("state ResultLose");
    ToTheMenu("after the loss", {{"ResultLose", "Close"}, {"MoneyFlying", "Collect"}});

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
                         [](const testing::TestParamInfo<Case>& parameter) { return parameter.param.name; });

}  // namespace

#pragma once

#include "engine/host/EngineAnalytics.h"
#include "engine/storage/PlayerStore.h"
#include "frame/data/CustomPlayerPrefs.h"
#include "harness/GameTest.h"
#include "harness/Trace.h"
#include "meta/statistics/StatisticsManager.h"
#include "shop/ShopManager.h"
#include "shop/items/ShopItem.h"

/// The whole game in the menu of a player who is past every introduction and has no coins.
class ShopTest : public GameTest {
protected:
    void SetUp() override {
        for (const char* key : {"is_gdpr_passed", "is_story_shown", "is_throw_tutorial_shown",
                                "is_first_tutorial_phase_complete", "is_second_tutorial_phase_complete",
                                "is_third_tutorial_phase_complete", "is_first_use_booster_complete"}) {
            PlayerStore::SetInt(key, 1);
        }
        PlayerStore::SetInt("is_first_launch_subscription", 0);
        PlayerStore::SetString("stage_level_id", "stage_1_1");
        Until("state MainMenu");
        Wait(2);
        // The game leaves it off. It hears the same events as Firebase, with their types intact.
        EngineAnalytics::SetEnabled(true);
        EngineAnalytics::OnReport.Add(
            &listener, [this](const AnalyticsReport& report) { reports[report.name] = report.parameters; });
    }

    /// Every answer that one call of Buy gets.
    using Answers = std::shared_ptr<std::vector<PurchaseResult>>;

    static Answers Buy(std::string_view id, CurrencyType currency) {
        auto answers = std::make_shared<std::vector<PurchaseResult>>();
        ShopManager::Buy(ShopManager::FindItem(id), currency,
                         [answers](const PurchaseResult& result) { answers->push_back(result); });
        return answers;
    }

    void BuyInStore(std::string_view id) {
        const Answers answers = Buy(id, CurrencyType::Real);
        Tap("Buy");
        ASSERT_TRUE(RunUntil([&] { return !answers->empty(); }));
        ASSERT_TRUE(answers->front()->IsSuccessful());
    }

    /// Of the latest analytics event of that name.
    AnalyticsValue Parameter(const std::string& event, const std::string& name) const {
        const AnalyticsParameters& parameters = reports.at(event);
        return std::map(parameters.begin(), parameters.end()).at(name);
    }

    static int Coins() { return StatisticsManager::Coins(); }

private:
    Object listener;
    std::map<std::string, AnalyticsParameters> reports;
};

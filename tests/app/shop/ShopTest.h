#pragma once

#include "engine/host/EngineAnalytics.h"
#include "frame/data/CustomPlayerPrefs.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dUIItem.h"
#include "harness/MenuGameTest.h"
#include "meta/statistics/StatisticsManager.h"
#include "shop/ShopManager.h"
#include "shop/items/ShopItem.h"

/// The whole game in the menu of a player who is past every introduction and has no coins.
class ShopTest : public MenuGameTest {
protected:
    void SetUp() override {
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

    /// A button of the popup in front, pressed past the input lock, as a second finger might.
    static void ForceClick(std::string_view button) {
        GUIManager::ActivePopup()->GetObject().FindDescendant(button)->GetComponent<vx2dUIItem>()->SimulateClick();
    }

private:
    Object listener;
    std::map<std::string, AnalyticsParameters> reports;
};

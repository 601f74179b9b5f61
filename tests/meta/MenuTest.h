#pragma once

#include <gmock/gmock.h>

#include "assets/Yaml.h"
#include "engine/scene/Templates.h"
#include "engine/storage/PlayerStore.h"
#include "harness/GameTest.h"
#include "meta/statistics/StatisticsManager.h"

/// The game of a player who has consented, declined the first offer and finished the tutorial.
class MenuTest : public GameTest {
protected:
    MenuTest() {
        for (const char* key : {"is_gdpr_passed", "is_story_shown", "is_throw_tutorial_shown",
                                "is_first_tutorial_phase_complete", "is_second_tutorial_phase_complete",
                                "is_third_tutorial_phase_complete", "is_first_use_booster_complete"}) {
            PlayerStore::SetInt(key, 1);
        }
        PlayerStore::SetInt("is_first_launch_subscription", 0);
        PlayerStore::SetString("stage_level_id", "stage_1_1");
        EngineAnalytics::OnReport.Add([](const AnalyticsReport& report) { reports.push_back(report); });
    }

    void EnterMenu() {
        Until("state MainMenu");
        Wait(2);
        EngineAnalytics::SetEnabled(true);  // The game leaves it off, but it is the easiest service to listen to.
    }

    void LeaveFor(double seconds) {
        Minimise();
        Skip(seconds);
        Restore();
        Wait(0.2);
    }

    /// The parameters of every analytics event of that name so far.
    std::vector<AnalyticsParameters> Reported(std::string_view name) const {
        std::vector<AnalyticsParameters> found;
        for (const AnalyticsReport& report : reports) {
            if (report.name == name) found.push_back(report.parameters);
        }
        return found;
    }

    /// A copy, in the scene, of a template given as YAML text.
    template <class T>
    static T& Spawn(const std::string& yaml) {
        return *Instantiate(Templates::Define(yaml, ParseYaml(yaml, "test"))).GetComponent<T>();
    }

private:
    static inline std::vector<AnalyticsReport> reports;
};

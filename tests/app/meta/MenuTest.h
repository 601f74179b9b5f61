#pragma once

#include <gmock/gmock.h>

#include "assets/Yaml.h"
#include "engine/scene/Templates.h"
#include "harness/MenuGameTest.h"
#include "meta/statistics/StatisticsManager.h"

/// A returning player's game, with a record of its analytics events.
class MenuTest : public MenuGameTest {
protected:
    MenuTest() {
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

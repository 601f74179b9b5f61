#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Event.h"

/// Values keep their types, and parameters the order in which they were added: `{{"count", 3}, {"level", id}}`.
/// An enumerator goes in as `ToText(value)`.
using AnalyticsValue = std::variant<std::string, bool, int, int64_t, float, double>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsReport {
    std::string name;
    AnalyticsParameters parameters;
};

/// The engine's own analytics service. It has no server: reports go to whoever listens, and nowhere else.
class EngineAnalytics final {
public:
    /// Raised only while enabled.
    static inline Event<const AnalyticsReport&> OnReport;

    static bool IsEnabled() { return isEnabled; }
    static void SetEnabled(bool value) { isEnabled = value; }

    static void CustomEvent(std::string name, AnalyticsParameters parameters = {}) {
        if (isEnabled) OnReport({std::move(name), std::move(parameters)});
    }
    static void Transaction(const std::string& productId, double amount, const std::string& currency) {
        CustomEvent("transaction", {{"productId", productId}, {"amount", amount}, {"currency", currency}});
    }

private:
    static inline bool isEnabled = true;
};

#pragma once

#include "engine/core/Event.h"
#include "levels/skits/PerformanceActivity.h"

/// What one partner of a pair hears of the other.
class IPerformanceMember {
public:
    /// It is about to start an act for two.
    Event<PerformanceActivityType> OnMakeActivity;

protected:
    ~IPerformanceMember() = default;
};

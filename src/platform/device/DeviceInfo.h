#pragma once

#include <string>

/// What the game wants to know about the machine it runs on.
class DeviceInfo final {
public:
    enum class PerformanceClass { TooLow, iPhone4, iPhone4S, iPad3, iPad4, iPhone5, High };

    /// Only ever TooLow or High.
    static PerformanceClass CurrentClass();
    static std::string OperationSystemVersion();
    static std::string UUID();
};

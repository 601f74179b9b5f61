#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

/// Finds operations of the SDK bridges by the bridge's class name, so that the privacy manager and the store work in a
/// build that leaves some SDKs out. A bridge enters itself by defining one of these in its .cpp file.
class QvBridgeRegistry final {
public:
    /// What a bridge does not offer stays empty.
    struct Operations {
        Callback<bool> setUserConsent;
        std::string (*getUserId)() = nullptr;
    };

    QvBridgeRegistry(std::string_view className, Operations operations) {
        Bridges()[className] = std::move(operations);
    }

    /// All empty when there is no such bridge.
    static Operations Find(std::string_view className) {
        const auto found = Bridges().find(className);
        return found == Bridges().end() ? Operations() : found->second;
    }

private:
    static std::map<std::string_view, Operations>& Bridges() {
        static std::map<std::string_view, Operations> bridges;
        return bridges;
    }
};

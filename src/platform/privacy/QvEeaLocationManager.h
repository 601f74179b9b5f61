#pragma once

#include "platform/core/QvBridge.h"

/// Asks the phone whether it is in the European Economic Area.
class QvEeaLocationManager final : QvBridge<QvEeaLocationManager> {
public:
    /// Those who ask while a request is under way share its answer.
    static void RequestIsEeaLocation(Callback<bool> callback);
    static bool IsLocationInEeaOrUnknown();
    static bool IsLocationReceived();

private:
    static void LocationReceived(bool result);

    static inline std::vector<Callback<bool>> waiting;
};

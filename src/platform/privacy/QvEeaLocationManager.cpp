#include "platform/privacy/QvEeaLocationManager.h"

#include "platform/privacy/QvPrivacySettings.h"

void QvEeaLocationManager::RequestIsEeaLocation(Callback<bool> callback) {
    const bool isRequestAvailable = waiting.empty();
    waiting.push_back(std::move(callback));
    if (!isRequestAvailable) return;
    Call("QvEEALocationManagerRequestLocation",
         {QvPrivacySettings::PublisherId(), QvPrivacySettings::MaxSecondsBeforeEeaLocationResponse(),
          Proxy(&LocationReceived)});
}

bool QvEeaLocationManager::IsLocationInEeaOrUnknown() {
    return Call<bool>("QvEEALocationManagerIsLocationInEEAOrUknown");
}

bool QvEeaLocationManager::IsLocationReceived() {
    return Call<bool>("QvEEALocationManagerIsLocationReceived");
}

void QvEeaLocationManager::LocationReceived(bool result) {
    for (const Callback<bool>& callback : std::exchange(waiting, {})) callback(result);
}

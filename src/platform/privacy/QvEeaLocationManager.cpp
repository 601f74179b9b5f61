/*
 * Asks the native side for the player's location and hands its one answer to everyone waiting. The
 * other two queries go straight to the native side and do not touch the waiting list.
 */
#include "platform/privacy/QvEeaLocationManager.h"

#include "platform/privacy/QvPrivacySettings.h"

namespace {

constexpr std::string_view METHOD_REQUEST_LOCATION = "QvEEALocationManagerRequestLocation";
constexpr std::string_view METHOD_IS_LOCATION_IN_EEA_OR_UNKNOWN = "QvEEALocationManagerIsLocationInEEAOrUknown";
constexpr std::string_view METHOD_IS_LOCATION_RECEIVED = "QvEEALocationManagerIsLocationReceived";

}  // namespace

void QvEeaLocationManager::RequestIsEeaLocation(Callback<bool> callback) {
    // Must be read before the push below, after which the list is never empty and no request would
    // go out.
    const bool isRequestAvailable = waiting.empty();
    waiting.push_back(std::move(callback));
    if (!isRequestAvailable) return;
    Call(METHOD_REQUEST_LOCATION, {QvPrivacySettings::PublisherId(),
                                   QvPrivacySettings::MaxSecondsBeforeEeaLocationResponse(), Proxy(&LocationReceived)});
}

bool QvEeaLocationManager::IsLocationInEeaOrUnknown() {
    return Call<bool>(METHOD_IS_LOCATION_IN_EEA_OR_UNKNOWN);
}

bool QvEeaLocationManager::IsLocationReceived() {
    return Call<bool>(METHOD_IS_LOCATION_RECEIVED);
}

void QvEeaLocationManager::LocationReceived(bool result) {
    // The list is emptied before the callbacks run, so one that asks again starts a new request
    // and does not disturb this loop.
    for (const Callback<bool>& callback : std::exchange(waiting, {})) callback(result);
}

/*
 * Forwards notification requests to the native side over the bridge, by method name and a list of
 * arguments. Nothing is remembered here, so cancelling goes by the key that was given when
 * scheduling.
 */
#include "platform/notifications/QvNotificationManager.h"

#include <filesystem>

#include "platform/notifications/QvNotificationSettings.h"

REGISTER(QvNotificationSettings)

namespace {

constexpr std::string_view METHOD_INIT = "QvNotificationInit";
constexpr std::string_view METHOD_SCHEDULE_LOCAL_NOTIFICATION = "QvNotificationScheduleLocalNotification";
constexpr std::string_view METHOD_CANCEL_ALL_LOCAL_NOTIFICATION_WITH_KEY =
    "QvNotificationCancelAllLocalNotificationWithKey";

}  // namespace

void QvNotificationManager::Init() {
    Call(METHOD_INIT);
}

void QvNotificationManager::ScheduleLocalNotification(const std::string& notificationKey,
                                                      const std::string& notificationId,
                                                      const std::string& iconFileName, const std::string& title,
                                                      const std::string& alertBody, DateTime fireDate, int daysRepeat) {
    // The folder and the last extension are dropped, so "icons/bell.png" is sent as "bell".
    const std::string icon = std::filesystem::path(iconFileName).stem();
    // The arguments go by position, so their order is part of the agreement with the native
    // method. The date travels as text in local time.
    Call(METHOD_SCHEDULE_LOCAL_NOTIFICATION, {notificationKey, notificationId, icon, title, alertBody,
                                              fireDate.ToLocalTime().Format(DateTime::GeneralPattern), daysRepeat});
}

void QvNotificationManager::CancelAllLocalNotification(const std::string& notificationKey) {
    Call(METHOD_CANCEL_ALL_LOCAL_NOTIFICATION_WITH_KEY, {notificationKey});
}

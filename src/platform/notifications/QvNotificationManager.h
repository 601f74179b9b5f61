#pragma once

#include "engine/core/DateTime.h"
#include "platform/core/QvBridge.h"

/// Schedules and cancels the phone's local notifications.
class QvNotificationManager final : QvBridge<QvNotificationManager> {
public:
    static void Init();
    /// `fireDate` is in UTC; the phone is given its local time, in the time zone of the moment of the call.
    static void ScheduleLocalNotification(const std::string& notificationKey, const std::string& notificationId,
                                          const std::string& iconFileName, const std::string& title,
                                          const std::string& alertBody, DateTime fireDate, int daysRepeat);
    static void CancelAllLocalNotification(const std::string& notificationKey);
};

#include "platform/notifications/QvNotificationManager.h"

#include <filesystem>

#include "platform/notifications/QvNotificationSettings.h"

REGISTER(QvNotificationSettings)

void QvNotificationManager::Init() {
    Call("QvNotificationInit");
}

void QvNotificationManager::ScheduleLocalNotification(const std::string& notificationKey,
                                                      const std::string& notificationId,
                                                      const std::string& iconFileName, const std::string& title,
                                                      const std::string& alertBody, DateTime fireDate, int daysRepeat) {
    const std::string icon = std::filesystem::path(iconFileName).stem();
    Call("QvNotificationScheduleLocalNotification",
         {notificationKey, notificationId, icon, title, alertBody, fireDate.Format("MM/dd/yyyy HH:mm:ss"), daysRepeat});
}

void QvNotificationManager::CancelAllLocalNotification(const std::string& notificationKey) {
    Call("QvNotificationCancelAllLocalNotificationWithKey", {notificationKey});
}

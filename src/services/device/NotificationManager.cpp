#include "services/device/NotificationManager.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "frame/app/Constants.h"
#include "frame/app/CustomDebug.h"
#include "frame/app/TargetSettings.h"
#include "frame/data/Settlement.h"
#include "frame/util/StuffUtility.h"
#include "gui/core/LocalisationManager.h"
#include "platform/notifications/QvNotificationManager.h"
#include "platform/notifications/QvNotificationSettings.h"

REGISTER(NotificationManager)

namespace {

using LocalNotificationType = NotificationManager::LocalNotificationType;

constexpr const char* DAILY_GIFT_NOTIFICATION_KEY = "daily_gift_notification";
constexpr const char* DAILY_NOTIFICATION_KEY = "daily_notification";
constexpr const char* OFFLINE_EARNINGS_NOTIFICATION_KEY = "offline_earnings_notification";
constexpr const char* DAILY_QUEST_NOTIFICATION_KEY = "daily_quest_notification";
constexpr int MIN_NOTIFICATION_HOUR = 9;
constexpr int TextsPerKind = 3;

struct Kind {
    const char* notificationKey;
    const char* textKeyStem;
};

/// In the order of LocalNotificationType.
constexpr std::array Kinds{
    Kind{DAILY_GIFT_NOTIFICATION_KEY, "localnotification.daily.gift.text"},
    Kind{DAILY_NOTIFICATION_KEY, "localnotification.daily.standart.text"},
    Kind{OFFLINE_EARNINGS_NOTIFICATION_KEY, "localnotification.offline.earnings.text"},
    Kind{DAILY_QUEST_NOTIFICATION_KEY, "localnotification.daily.quest.text"},
};

const Stored<int> OfflineMoney{"notification_offline_money", StoredRule::Count()};

const Kind& KindOf(LocalNotificationType type) {
    return Kinds.at(static_cast<std::size_t>(type));
}

/// In UTC, from a date in UTC: the hour before which nobody is woken, and the days of a series, are the player's.
DateTime ChoseDate(DateTime date, int day) {
    const LocalDateTime local = date.ToLocalTime();
    DateParts parts = local.Split();
    parts.millisecond = 0;
    const LocalDateTime chosen =
        parts.hour < MIN_NOTIFICATION_HOUR ? local.Date().AddHours(MIN_NOTIFICATION_HOUR) : LocalDateTime::Of(parts);
    return chosen.AddDays(day).ToUniversalTime();
}

/// A text key; for offline coins the finished text, since it holds a number.
std::string ChoseNotificationString(LocalNotificationType type) {
    std::string key = KindOf(type).textKeyStem + ToText(Random::Range(0, TextsPerKind));
    if (type != LocalNotificationType::OfflineCoins) return key;
    // A notification has no label to group the digits of a whole amount, so it keeps the short form.
    return Replaced(LocalisationManager::LocalizedStringOrSource(key), Constants::LocalizationTags::NUMBER,
                    StuffUtility::GetShortNumber(static_cast<float>(OfflineMoney.Get())));
}

}  // namespace

// Within a settlement, the phone hears once its save holds what the reminders are for, and never if it is undone.
void NotificationManager::RegisterNotification(LocalNotificationType type, DateTime fireDate, int repeatTime) {
    AfterSettling([=] {
        if (!IsEnableNotification) return;
        CustomDebug::Log("!!!!!NOTIFICATION REGISTER {} {}", EnumName(type), fireDate.Format(DateTime::GeneralPattern));
        ClearAllNotification(type);
        for (int day = 0; day < repeatTime; ++day) {
            const std::string id = ChoseNotificationString(type);
            const std::string body = LocalisationManager::LocalizedStringOrSource(id);
            if (body.empty()) continue;
            QvNotificationManager::ScheduleLocalNotification(
                KindOf(type).notificationKey, id, QvNotificationSettings::IconFileName(),
                TargetSettings::TargetApplicationName(), body, ChoseDate(fireDate, day), 1);
        }
    });
}

void NotificationManager::ClearAllNotification(LocalNotificationType type) {
    AfterSettling([type] { QvNotificationManager::CancelAllLocalNotification(KindOf(type).notificationKey); });
}

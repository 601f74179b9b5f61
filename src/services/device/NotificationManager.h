#pragma once

#include "frame/app/SingletonBehaviour.h"
#include "frame/data/Stored.h"

/// Schedules the reminders that the phone shows while the game is closed.
class NotificationManager final : public SingletonBehaviour<NotificationManager> {
public:
    enum class LocalNotificationType { DailyGift, Daily, OfflineCoins, DailyQuest };
    NESTED_ENUM(LocalNotificationType, DailyGift, Daily, OfflineCoins, DailyQuest)

    /// Off until the player has met the daily gift.
    static inline const Stored<bool> IsEnableNotification{"is_enable_notification_key", StoredRule::Flag()};

    /// Replaces the kind's reminders by one a day for `repeatTime` days, none before nine in the morning.
    static void RegisterNotification(LocalNotificationType type, DateTime fireDate, int repeatTime);
    static void ClearAllNotification(LocalNotificationType type);

    COMPONENT(NotificationManager, Component)
};

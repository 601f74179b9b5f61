#pragma once

#include <sys/types.h>

#include "engine/core/DateTime.h"
#include "phone/PhoneService.h"

/// Local notifications. They outlast a run, but only those that fall due while the game is open are shown.
class NotificationService final : public PhoneService {
public:
    struct Notification {
        String key;  ///< Of its series.
        String id;   ///< Not unique: a series repeats its texts.
        String icon;
        String title;
        String body;
        String date;     ///< In local time.
        int repeat = 1;  ///< On how many days in a row it shows.

        RECORD(Notification, key, id, icon, title, body, date, repeat)
    };

    static inline Event<const Notification&> OnShow;

    NotificationService(PhoneParts& parts, String notifier);
    ~NotificationService() override { SaveIfChanged(); }

    void Update(float realDeltaTime) override;

private:
    void Schedule(const String& key, const String& id, const String& icon, const String& title, const String& body,
                  const String& date, int repeat);
    void Cancel(const String& key);
    /// Removes the notifications that are due, or moves them to their next day after now.
    std::vector<Notification> TakeDue();
    void Show(const Notification& notification);
    void SaveIfChanged();

    String notifier;
    std::multimap<LocalDateTime, Notification> pending;
    std::vector<pid_t> children;
    bool hasChanged = false;
    bool isRunning = false;
};

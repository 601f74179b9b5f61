#include "phone/services/NotificationService.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "phone/PhoneFile.h"

namespace {

constexpr std::string_view FileName = "notifications";
/// The series kept, and some more that a file may hold before its earliest are kept.
constexpr PhoneFile::Limits Limits{.bytes = std::size_t(2) << 20, .elements = 20'000};
/// The game writes a title and a line; anything longer in the file is not its own, and is shown as none.
constexpr std::size_t LongestText = 1024;
/// The game keeps a handful of series; a file that holds more keeps its earliest.
constexpr std::size_t MostPending = 256;

/// Holds a notification from the file to what the game would have scheduled: texts of a sane length, and a series of
/// at least one day.
void Hold(NotificationService::Notification& notification) {
    for (std::string* text : {&notification.key, &notification.id, &notification.icon, &notification.title,
                              &notification.body, &notification.date}) {
        if (text->size() > LongestText) text->clear();
    }
    notification.repeat = std::max(notification.repeat, 1);
}

}  // namespace

NotificationService::NotificationService(PhoneParts& parts, String initialNotifier)
    : PhoneService(parts), notifier(std::move(initialNotifier)) {
    methods.In("QvNotificationManager")
        .Record("QvNotificationInit")
        .Define("QvNotificationScheduleLocalNotification", this, &NotificationService::Schedule)
        .Define("QvNotificationCancelAllLocalNotificationWithKey", this, &NotificationService::Cancel);

    for (Notification& saved : PhoneFile::Load<std::vector<Notification>>(FileName, Limits)) {
        Hold(saved);
        if (const auto date = LocalDateTime::Parse(saved.date, DateTime::GeneralPattern)) pending.emplace(*date, saved);
    }
    while (pending.size() > MostPending) pending.erase(std::prev(pending.end()));
    // The game schedules on its way to the background, where no frame follows.
    Application::OnPause.Add(this, &NotificationService::SaveIfChanged);
}

void NotificationService::Update(float /*realDeltaTime*/) {
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    // What fell due before the first frame did so while the game was closed.
    const bool isLaunch = !std::exchange(isRunning, true);
    for (const Notification& due : TakeDue()) {
        if (!isLaunch) Show(due);
    }
    SaveIfChanged();
}

void NotificationService::Schedule(const String& key, const String& id, const String& icon, const String& title,
                                   const String& body, const String& date, int repeat) {
    pending.emplace(LocalDateTime::Parse(date, DateTime::GeneralPattern).value(),
                    Notification{key, id, icon, title, body, date, repeat});
    hasChanged = true;
}

void NotificationService::Cancel(const String& key) {
    hasChanged |= std::erase_if(pending, [&](const auto& entry) { return entry.second.key == key; }) > 0;
}

std::vector<NotificationService::Notification> NotificationService::TakeDue() {
    std::vector<Notification> due;
    const LocalDateTime now = DateTime::Now();
    while (!pending.empty() && pending.begin()->first <= now) {
        auto entry = pending.extract(pending.begin());
        due.push_back(entry.mapped());
        hasChanged = true;
        // A series that has missed days, while the game was closed or the clock moved on, shows once and goes on from
        // its first day after now. Wide enough for a date in the first year and a repeat at either end of the int.
        const std::int64_t daysPassed = (now - entry.key()).ticks / TimeSpan::TicksPerDay + 1;
        const std::int64_t daysLeft = std::int64_t{entry.mapped().repeat} - daysPassed;
        const LocalDateTime next = entry.key() + TimeSpan{daysPassed * TimeSpan::TicksPerDay};
        // At the calendar's end the next day is no later than now: the series has no day left to show on.
        if (daysLeft <= 0 || next <= now) continue;
        entry.mapped().repeat = static_cast<int>(daysLeft);
        entry.key() = next;
        entry.mapped().date = entry.key().Format(DateTime::GeneralPattern);
        pending.insert(std::move(entry));
    }
    return due;
}

void NotificationService::Show(const Notification& notification) {
    OnShow(notification);
    String endOfOptions = "--";
    String title = notification.title.empty() ? String(Application::Name()) : notification.title;
    String body = notification.body;
    char* const arguments[] = {notifier.data(), endOfOptions.data(), title.data(), body.data(), nullptr};
    if (pid_t child = 0;
        !notifier.empty() && posix_spawnp(&child, notifier.c_str(), nullptr, nullptr, arguments, environ) == 0) {
        children.push_back(child);
    } else {
        screen.ShowToast(title + "\n" + body);
    }
}

void NotificationService::SaveIfChanged() {
    if (!std::exchange(hasChanged, false)) return;
    std::vector<Notification> all;
    for (const auto& [date, notification] : pending) all.push_back(notification);
    PhoneFile::Save(FileName, Limits, all);
}

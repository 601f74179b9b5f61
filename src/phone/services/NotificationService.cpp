#include "phone/services/NotificationService.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "phone/PhoneFile.h"

namespace {

constexpr std::string_view FileName = "notifications";

}  // namespace

NotificationService::NotificationService(PhoneParts& parts, String initialNotifier)
    : PhoneService(parts), notifier(std::move(initialNotifier)) {
    methods.In("QvNotificationManager")
        .Record("QvNotificationInit")
        .Define("QvNotificationScheduleLocalNotification", this, &NotificationService::Schedule)
        .Define("QvNotificationCancelAllLocalNotificationWithKey", this, &NotificationService::Cancel);

    for (const Notification& saved : PhoneFile::Load<std::vector<Notification>>(FileName)) {
        if (const auto date = DateTime::Parse(saved.date, DateTime::GeneralPattern)) pending.emplace(*date, saved);
    }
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
    pending.emplace(DateTime::Parse(date, DateTime::GeneralPattern).value(),
                    Notification{key, id, icon, title, body, date, repeat});
    hasChanged = true;
}

void NotificationService::Cancel(const String& key) {
    hasChanged |= std::erase_if(pending, [&](const auto& entry) { return entry.second.key == key; }) > 0;
}

std::vector<NotificationService::Notification> NotificationService::TakeDue() {
    std::vector<Notification> due;
    while (!pending.empty() && pending.begin()->first <= DateTime::Now()) {
        auto entry = pending.extract(pending.begin());
        due.push_back(entry.mapped());
        hasChanged = true;
        if (--entry.mapped().repeat <= 0) continue;
        entry.key() = entry.key().AddDays(1);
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
    PhoneFile::Save(FileName, all);
}

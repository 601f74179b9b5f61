#include "meta/gifts/DailyGiftProposal.h"

#include "frame/app/GameManager.h"
#include "services/device/NotificationManager.h"

REGISTER(DailyGiftProposal)

namespace {

constexpr int DailyReminderMinute = 9 * 60 + 45;
constexpr int DailyReminderDays = 15;
constexpr int GiftReminderDays = 7;

const Stored<bool> isFirstGiftTaken{"tutorial_dailygift_open", StoredRule::Flag()};

}  // namespace

void DailyGiftProposal::IntializeProposal() {
    if (LastProposalTime() == DateTime::MinValue())
        SetLastProposalTime(GameManager::CurrentDateTime().AddDays(-1).AddHours(firstLaunchTimeHour));
}

void DailyGiftProposal::DisappearProposal() {
    // The tab is chosen again, and the reminders are handed to the phone, once the save holds the gift.
    MenuProposalBase::DisappearProposal();
    const DateTime now = GameManager::CurrentDateTime();
    SetLastProposalTime(now);

    if (!isFirstGiftTaken) {
        isFirstGiftTaken = true;
        NotificationManager::IsEnableNotification = true;
    }

    using enum NotificationManager::LocalNotificationType;
    // The player's morning, in UTC as every date of the game is.
    const DateTime morning = DateTime::Now().Date().AddMinutes(DailyReminderMinute).ToUniversalTime();
    NotificationManager::RegisterNotification(Daily, morning < now ? morning.AddDays(1) : morning, DailyReminderDays);
    NotificationManager::RegisterNotification(DailyGift, now.AddDays(dayBetweenGift), GiftReminderDays);
}

#pragma once

#include "meta/offers/MenuProposalBase.h"

/// The menu's invitation to the gift screen. Taking a gift also sets the reminders for the next ones.
class DailyGiftProposal final : public MenuProposalBase {
public:
    void IntializeProposal() override;
    void DisappearProposal() override;

private:
    int firstLaunchTimeHour = 6;  ///< How long a new player waits for the first gift.
    int dayBetweenGift = 1;       ///< Until the reminder.

    COMPONENT(DailyGiftProposal, MenuProposalBase, firstLaunchTimeHour, dayBetweenGift)
};

/*
 * Holds a forced offer back until the player has enough wins and its popup has rested long enough.
 */
#include "meta/offers/ForcePopupProposalBase.h"

#include "frame/app/GameManager.h"
#include "meta/statistics/StatisticsManager.h"

REGISTER(ForcePopupProposalBase)

namespace {
const StoredFamily<DateTime> LastShown =
    StoredFamily<DateTime>::Over<PopupType>("forced_popup_proposal_{}", StoredRule::Period(TimeSpan::FromDays(1)));
}  // namespace

Stored<DateTime> ForcePopupProposalBase::LastProposalTime() const {
    return LastShown[EnumName(popupType)];
}

bool ForcePopupProposalBase::IsProposalAvailable() const {
    const DateTime now = GameManager::CurrentDateTime();
    // Both limits are inclusive: with matchCount 3 and a pause of 60, 3 wins and exactly 60
    // minutes are enough.
    return StatisticsManager::LevelCompleteCount >= matchCount &&
           (now - LastProposalTime()).TotalMinutes() >= minutesBetweenProposal;
}

void ForcePopupProposalBase::DisappearProposal() {
    // The returned handle is a temporary, but assigning to it writes the stored date.
    LastProposalTime() = GameManager::CurrentDateTime();
}

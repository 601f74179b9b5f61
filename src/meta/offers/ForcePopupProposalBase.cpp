#include "meta/offers/ForcePopupProposalBase.h"

#include "frame/app/GameManager.h"
#include "meta/statistics/StatisticsManager.h"

REGISTER(ForcePopupProposalBase)

namespace {
constexpr auto FORCED_POPUP_PROPOSAL_PREFIX = "forced_popup_proposal_";
}

Stored<DateTime> ForcePopupProposalBase::LastProposalTime() const {
    return {FORCED_POPUP_PROPOSAL_PREFIX + EnumName(popupType)};
}

bool ForcePopupProposalBase::IsProposalAvailable() const {
    const DateTime now = GameManager::CurrentDateTime();
    return StatisticsManager::LevelCompleteCount() >= matchCount &&
           (now - LastProposalTime().NoLaterThan(now)).TotalMinutes() >= minutesBetweenProposal;
}

void ForcePopupProposalBase::DisappearProposal() {
    LastProposalTime() = GameManager::CurrentDateTime();
}

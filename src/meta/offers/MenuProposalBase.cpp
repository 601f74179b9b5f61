#include "meta/offers/MenuProposalBase.h"

#include "frame/app/CustomDebug.h"
#include "frame/app/GameManager.h"
#include "meta/statistics/StatisticsManager.h"

REGISTER(MenuProposalBase)

namespace {
constexpr auto MENU_PROPOSAL_PREFIX = "menu_proposal_";
}

void MenuProposalBase::SetLastProposalTime(DateTime value) {
    CustomDebug::Log("Proposal Time {} : {} ", EnumName(type), value.Format(DateTime::GeneralPattern));
    StoredTime() = value;
}

DateTime MenuProposalBase::LastProposalTime() const {
    return StoredTime().NoLaterThan(GameManager::CurrentDateTime());
}

bool MenuProposalBase::IsUnlocked() const {
    return StatisticsManager::LevelCompleteCount() >= matchCount;
}

bool MenuProposalBase::HasRested(float minutes) const {
    return (GameManager::CurrentDateTime() - LastProposalTime()).TotalMinutes() >= minutes;
}

Stored<DateTime> MenuProposalBase::StoredTime() const {
    return {MENU_PROPOSAL_PREFIX + EnumName(type)};
}

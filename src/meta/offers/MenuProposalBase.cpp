/*
 * Gives menu offers their shared win limit, pause and stored time of last use. DisappearProposal
 * records no time, so an offer that must rest calls SetLastProposalTime first, as the free chest
 * does.
 */
#include "meta/offers/MenuProposalBase.h"

#include "frame/app/CustomDebug.h"
#include "frame/app/GameManager.h"
#include "frame/data/Settlement.h"
#include "meta/statistics/StatisticsManager.h"

REGISTER(MenuProposalBase)

namespace {
/// When each offer was last used.
const StoredFamily<DateTime> LastUse =
    StoredFamily<DateTime>::Over<MenuProposalType>("menu_proposal_{}", StoredRule::Period(TimeSpan::FromDays(1)));
}  // namespace

void MenuProposalBase::SetLastProposalTime(DateTime value) {
    CustomDebug::Log("Proposal Time {} : {} ", EnumName(type), value.Format(DateTime::GeneralPattern));
    StoredTime() = value;
}

DateTime MenuProposalBase::LastProposalTime() const {
    return StoredTime();
}

void MenuProposalBase::DisappearProposal() {
    AfterSettling(Bind(this, [this] { OnDisappearProposal(*this); }));
}

bool MenuProposalBase::IsUnlocked() const {
    return StatisticsManager::LevelCompleteCount >= matchCount;
}

bool MenuProposalBase::HasRested(float minutes) const {
    // An offer never used counts from the minimum date, so its pause has long passed.
    return (GameManager::CurrentDateTime() - LastProposalTime()).TotalMinutes() >= minutes;
}

Stored<DateTime> MenuProposalBase::StoredTime() const {
    // The key comes from the type alone, so two offers of one type would share their time.
    return LastUse[EnumName(type)];
}

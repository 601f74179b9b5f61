/*
 * Times the free chest: each use starts a pause whose length depends on the subscription and on
 * the chests taken.
 */
#include "meta/offers/FreeChestProposal.h"

#include "frame/app/GameManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "shop/subscription/SubscriptionManager.h"

REGISTER(FreeChestProposal)

void FreeChestProposal::OnLoaded() {
    // Starts from the subscriber's pause so that the limit on AppearTime covers both cases: 5 with
    // {10, 30} gives 30.
    float longest = proposalMinutesTime;
    for (const float minutes : proposalMinutesTimes) longest = std::max(longest, minutes);
    longestPause = TimeSpan::FromMinutes(longest);
}

float FreeChestProposal::ProposalMinutes() const {
    if (SubscriptionManager::IsSubscriptionActive() || proposalMinutesTimes.empty()) return proposalMinutesTime;
    const int last = static_cast<int>(proposalMinutesTimes.size()) - 1;
    // Past the end of the list the last pause repeats: with {5, 10, 30}, no chests give 5, two
    // give 30 and seven still give 30.
    return proposalMinutesTimes[std::clamp(StatisticsManager::ChestGetCount.Get(), 0, last)];
}

bool FreeChestProposal::IsProposalAvailable() const {
    return IsUnlocked() && HasRested(ProposalMinutes());
}

void FreeChestProposal::DisappearProposal() {
    const DateTime now = GameManager::CurrentDateTime();
    SetLastProposalTime(now);
    AppearTime = now.AddMinutes(ProposalMinutes());
    StatisticsManager::IsOneMoreChestActive = true;
    MenuProposalBase::DisappearProposal();
}

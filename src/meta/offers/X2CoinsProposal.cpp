/*
 * Runs one sale at a time around a stored end date, so that a countdown can be taken up again
 * after a restart. The minimum date marks that no sale is running.
 */
#include "meta/offers/X2CoinsProposal.h"

#include "frame/app/GameManager.h"

REGISTER(X2CoinsProposal)

void X2CoinsProposal::OnLoaded() {
    saleTime = TimeSpan::FromMinutes(appearProposalMinutes);
}

void X2CoinsProposal::IntializeProposal() {
    const DateTime now = GameManager::CurrentDateTime();
    const DateTime end = AppearTime;
    if (end > now) {
        CountDownTo(AppearTime);
    } else if (end != DateTime::MinValue()) {
        Close(end);  // It ran out while the game was closed.
    }
}

void X2CoinsProposal::AppearProposal() {
    if (AppearTime.Get() != DateTime::MinValue()) return;
    AppearTime = GameManager::CurrentDateTime().AddMinutes(appearProposalMinutes);
    CountDownTo(AppearTime);
}

void X2CoinsProposal::DisappearProposal() {
    Close(GameManager::CurrentDateTime());
    MenuProposalBase::DisappearProposal();
}

void X2CoinsProposal::Close(DateTime endedAt) {
    // CountDownTo does nothing while a timer exists, so the old one has to go before another sale
    // can count.
    DropTimer();
    AppearTime = DateTime::MinValue();
    SetLastProposalTime(endedAt);
}

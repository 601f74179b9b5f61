#include "meta/offers/FreeChestWaitProposal.h"

#include "frame/app/GameManager.h"
#include "meta/offers/FreeChestProposal.h"

REGISTER(FreeChestWaitProposal)

bool FreeChestWaitProposal::IsProposalAvailable() const {
    return FreeChestProposal::AppearTime.Get() != DateTime::MinValue();
}

void FreeChestWaitProposal::IntializeProposal() {
    if (FreeChestProposal::AppearTime.Get() > GameManager::CurrentDateTime())
        CountDownTo(FreeChestProposal::AppearTime);
}

void FreeChestWaitProposal::AppearProposal() {
    // A countdown may be left from the chest before: one that was taken early, or that fell due in the background.
    DropTimer();
    CountDownTo(FreeChestProposal::AppearTime);
}

void FreeChestWaitProposal::DisappearProposal() {
    DropTimer();
    FreeChestProposal::AppearTime = DateTime::MinValue();
    MenuProposalBase::DisappearProposal();
}

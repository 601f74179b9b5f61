#include "meta/offers/FreeChestWaitProposal.h"

#include "frame/app/GameManager.h"
#include "meta/offers/FreeChestProposal.h"

REGISTER(FreeChestWaitProposal)

bool FreeChestWaitProposal::IsProposalAvailable() const {
    return FreeChestProposal::AppearTime().Get() != DateTime::MinValue();
}

void FreeChestWaitProposal::IntializeProposal() {
    if (FreeChestProposal::AppearTime().Get() > GameManager::CurrentDateTime())
        CountDownTo(FreeChestProposal::AppearTime());
}

void FreeChestWaitProposal::AppearProposal() {
    CountDownTo(FreeChestProposal::AppearTime());
}

void FreeChestWaitProposal::DisappearProposal() {
    DropTimer();
    FreeChestProposal::AppearTime() = DateTime::MinValue();
    MenuProposalBase::DisappearProposal();
}

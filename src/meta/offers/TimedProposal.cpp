#include "meta/offers/TimedProposal.h"

#include "frame/app/GameManager.h"

REGISTER(TimedProposal)

void TimedProposal::CountDownTo(const Stored<DateTime>& end) {
    if (proposalTimer) return;

    proposalTimer.emplace(static_cast<float>((end.Get() - GameManager::CurrentDateTime()).TotalSeconds()));
    proposalTimer->Start([this, end] {
        if (GameManager::CurrentDateTime() >= end.Get()) return DisappearProposal();
        // Half an hour of summed frame times can run seconds ahead of the clock, and what follows goes by the clock.
        DropTimer();
        CountDownTo(end);
    });
}

void TimedProposal::Update() {
    if (proposalTimer) proposalTimer->Update(Time::UnscaledDelta());
}

/*
 * Keeps subscriptions in the order they were added. Ended ones are swept out when the next one
 * subscribes; until then HasListeners and Raise pass over them.
 */
#include "engine/core/Event.h"

#include <algorithm>

void EventBase::RemoveAll(const Object* listener) {
    std::erase_if(subscriptions, [&](const Subscription& entry) { return entry.listener == listener; });
}

bool EventBase::HasListeners() const {
    return !std::ranges::all_of(subscriptions, &Subscription::HasEnded);
}

void EventBase::Subscribe(Subscription subscription) {
    // Sweeping here keeps listeners that die without unsubscribing from piling up.
    std::erase_if(subscriptions, std::mem_fn(&Subscription::HasEnded));
    subscriptions.push_back(std::move(subscription));
}

void EventBase::Raise(const std::function<void(void*)>& call) const {
    // A listener may destroy the event itself, so nothing below the copy touches a member.
    std::vector<Subscription> snapshot = subscriptions;
    std::erase_if(snapshot, std::mem_fn(&Subscription::HasEnded));
    for (const Subscription& entry : snapshot) Guarded([&] { call(entry.callback.get()); });
}

void EventBase::RemoveLast(const Object* listener, const Key& key) {
    const auto found = std::find_if(subscriptions.rbegin(), subscriptions.rend(), [&](const Subscription& entry) {
        return !entry.HasEnded() && entry.listener == listener && entry.key == key;
    });
    // A reverse iterator's base() lies one element further on, hence the step: for a match at
    // index 2, std::next(found).base() points at index 2.
    if (found != subscriptions.rend()) subscriptions.erase(std::next(found).base());
}

/*
 * Polls the network state at an interval and raises an event when it has changed.
 */
#include "platform/application/QvInternetReachabilityManager.h"

REGISTER(QvInternetReachabilityManager)

void QvInternetReachabilityManager::Awake() {
    SingletonBehaviour::Awake();
    // Stored before the event, so the first poll does not report the same state again.
    internetReachability = Application::InternetReachability();
    OnInternetReachabilityChanged(internetReachability);
}

void QvInternetReachabilityManager::Update() {
    currentReachablilityCheckDuration += Time::UnscaledDelta();
    if (currentReachablilityCheckDuration < secondsForCheckReachability) return;
    currentReachablilityCheckDuration = 0;
    SetInternetReachability(Application::InternetReachability());
}

void QvInternetReachabilityManager::SetInternetReachability(NetworkReachability value) {
    // The new state is in place before listeners run.
    if (std::exchange(internetReachability, value) != value) OnInternetReachabilityChanged(value);
}

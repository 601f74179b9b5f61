#pragma once

#include "engine/host/Application.h"
#include "frame/app/SingletonBehaviour.h"

/// Watches the network, in real time, so also while the game is paused.
class QvInternetReachabilityManager final : public SingletonBehaviour<QvInternetReachabilityManager> {
public:
    /// Raised when the watcher wakes, and then on every change.
    static inline Event<NetworkReachability> OnInternetReachabilityChanged;

private:
    void Awake() override;
    void Update() override;
    void SetInternetReachability(NetworkReachability value);

    float secondsForCheckReachability = 3;
    NetworkReachability internetReachability = NetworkReachability::NotReachable;
    float currentReachablilityCheckDuration = 0;

    COMPONENT(QvInternetReachabilityManager, Component, secondsForCheckReachability)
};

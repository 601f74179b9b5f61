#pragma once

#include "engine/scene/Scene.h"
#include "platform/store/SubscriptionVerificationRequestValues.h"

/// Posts a subscription purchase event to our server, once: there is no retry.
class QvNetworkHelper final : public Component {
public:
    /// Empty while no host is set, which makes the request fail without touching the network.
    static std::string ServerUriForPurchaseMessage();

    /// The callback hears whether the server answered with status 200.
    void SendSubscriptionPurchaseEvent(const SubscriptionVerificationRequestValues& valuesObject,
                                       Callback<bool> callback);

private:
    Routine Send(std::string body, Callback<bool> callback);

    COMPONENT(QvNetworkHelper, Component)
};

#pragma once

#include "frame/app/SingletonBehaviour.h"

/// The names are part of stored keys.
enum class SubscribeType { None, VeInstSubscribe, KoInstSubscribe };
ENUM(SubscribeType, None, VeInstSubscribe, KoInstSubscribe)

/// A page to follow, in the service's own application or in the browser.
struct SubscribeLink {
    SubscribeType subscribeType = SubscribeType::None;
    std::string applicationLink;
    std::string internetLink;

    RECORD(SubscribeLink, subscribeType, applicationLink, internetLink)
};

/// Opens the pages that the player is asked to follow, each once per install.
class SubscribeManager final : public SingletonBehaviour<SubscribeManager> {
public:
    bool IsAvailable() const { return FirstAvailableLink() != nullptr; }
    /// The callback gets whether a link was opened, and the one that was tried: null when none is left.
    void Subscribe(const Callback<bool, const SubscribeLink*>& callback) const;

private:
    const SubscribeLink* FirstAvailableLink() const;

    std::vector<SubscribeLink> links;  ///< In the order in which they are offered.

    COMPONENT(SubscribeManager, Component, links)
};

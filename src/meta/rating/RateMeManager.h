#pragma once

#include "frame/app/ScriptableSingleton.h"
#include "frame/data/Stored.h"

/// The way to the game's page in the store.
class RateMeManager final : public ScriptableSingleton<RateMeManager> {
public:
    void RateAppAction() const;
    const std::string& ITunesLinkRateMe() const { return link_iTunes; }
    /// True once the link has been followed, whatever the name says.
    static bool IsRateMeAvalaible() { return hasFollowedLink; }

private:
    static inline const Stored<bool> hasFollowedLink{"rate_key", StoredRule::Flag()};

    std::string link_iTunes = "https://store.example/floe-fling";

    FIELDS(RateMeManager, Object, link_iTunes)
};

/*
 * Opens the configured store link, then records that it was followed.
 */
#include "meta/rating/RateMeManager.h"

#include "engine/host/LinkOpener.h"

REGISTER(RateMeManager)

void RateMeManager::RateAppAction() const {
    LinkOpener::Open(link_iTunes);
    hasFollowedLink = true;
}

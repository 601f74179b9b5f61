/*
 * Offers the links in order, skipping those already marked as opened. Subscribe picks the first
 * one left, opens it, marks it and then calls back.
 */
#include "services/social/SubscribeManager.h"

#include "engine/host/LinkOpener.h"
#include "frame/data/Stored.h"
#include "platform/sharing/QvSharingManager.h"

REGISTER(SubscribeManager)

namespace {

// The key ends in the name of the type, as in "prefix_open_link_VeInstSubscribe", so links of the
// same type share one flag.
const StoredFamily<bool> OpenedLinks =
    StoredFamily<bool>::Over<SubscribeType>("prefix_open_link_{}", StoredRule::Flag());

Stored<bool> WasOpened(const SubscribeLink& link) {
    return OpenedLinks[EnumName(link.subscribeType)];
}

bool Open(const SubscribeLink& link) {
    // The browser is used only when the service is not available. If the service is there but
    // fails to open, the result is false.
    if (QvSharingManager::AvaliableService(link.applicationLink))
        return QvSharingManager::OpenService(link.applicationLink);
    LinkOpener::Open(link.internetLink);
    return true;
}

}  // namespace

void SubscribeManager::Subscribe(const Callback<bool, const SubscribeLink*>& callback) const {
    const SubscribeLink* link = FirstAvailableLink();
    const bool isOpened = link && Open(*link);
    // Only a link that opened is marked, so a failed one is offered again next time.
    if (isOpened) WasOpened(*link) = true;
    callback(isOpened, link);
}

const SubscribeLink* SubscribeManager::FirstAvailableLink() const {
    const auto found = std::ranges::find_if_not(links, [](const SubscribeLink& link) { return WasOpened(link).Get(); });
    return found == links.end() ? nullptr : &*found;
}

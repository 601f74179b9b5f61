/*
 * Keeps one pending callback while the share sheet is open and answers it from the completion or
 * dismissal event.
 */
#include "services/social/InviteManager.h"

#include "gui/core/LocalisationManager.h"
#include "meta/rating/RateMeManager.h"
#include "platform/sharing/QvSharingManager.h"

REGISTER(InviteManager)

void InviteManager::Invite(Callback<bool> callback) {
    callbackSharing = std::move(callback);
    QvSharingManager::ShareAll(LocalisationManager::LocalizedStringOrSource("share.app.text"),
                               RateMeManager::Instance().ITunesLinkRateMe());
}

void InviteManager::OnEnable() {
    // The member is cleared before the call, so a callback that starts another invitation does not
    // have its new callback wiped.
    Listen(QvSharingManager::OnShareComplete, [this] { std::exchange(callbackSharing, nullptr)(true); });
    Listen(QvSharingManager::OnShareDismiss, [this] { std::exchange(callbackSharing, nullptr)(false); });
}

void InviteManager::Start() {
    QvSharingManager::Initialize();
}

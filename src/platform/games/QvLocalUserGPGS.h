/*
 * Declares the one local player that the bridges share, both a SocialUser and a profile with plain
 * fields. Id and UserName return stored copies, which a sign-out does not clear, while
 * IsAuthenticated and IsUnderage ask the Java side on each call.
 */
#pragma once

#include "platform/core/QvBridge.h"
#include "platform/games/NotImplementedError.h"
#include "platform/games/QvUserProfileGPGS.h"

class QvSocialGPGS;

/// The player at this device. The profile is that of the last login that succeeded.
class QvLocalUserGPGS final : public SocialUser, public QvUserProfileGPGS, QvBridge<QvLocalUserGPGS, QvSocialGPGS> {
public:
    static QvLocalUserGPGS& Instance();

    void Authenticate(SocialCallback onDone) override;
    bool IsAuthenticated() const override;
    bool IsUnderage() const;
    std::string Id() const override { return id; }
    std::string UserName() const override { return userName; }

    [[noreturn]] void AuthenticateWithError(const Callback<bool, const std::string&>&) {
        throw NotImplementedError("AuthenticateWithError");
    }
    [[noreturn]] std::vector<QvUserProfileGPGS> Friends() const { throw NotImplementedError("Friends"); }
    [[noreturn]] void LoadFriends(const SocialCallback&) { throw NotImplementedError("LoadFriends"); }

private:
    // Private, so that callers go through Instance, whose object is the one that Authenticate
    // fills.
    QvLocalUserGPGS() = default;

    void CopyFields(const std::string& playerJson);
};

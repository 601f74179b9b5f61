#pragma once

#include "platform/analytics/UserProfile.h"
#include "platform/core/QvBridge.h"
#include "platform/core/TextParameters.h"

/// The social network's login, events and purchases. The game only logs events, which needs no Initialize.
class QvFacebookManager final : QvSdkBridge<QvFacebookManager> {
public:
    static inline Callback<const std::string&> OnTokenGet;

    /// The SDK is told nothing.
    static void SetUserConsent(bool /*isConsentAvailable*/) { isConsentSpecified = true; }
    static void Initialize();

    static void LogEvent(const std::string& eventName, double valueToSum, const TextParameters& parameters = {});
    static void LogEventWithoutValue(const std::string& eventName, const TextParameters& parameters = {});
    static void LogPurchase(double amount, const std::string& currency, const TextParameters& parameters = {});

    static void Login();
    static void LoginWithGetData();
    /// Forgets all about the user but the token.
    static void Logout();
    static bool IsLogin();
    /// The token known so far. While logged in, a fresh one is asked for, and comes through OnTokenGet.
    static std::string GetCurrentUserToken();

    static const std::optional<UserProfile>& CurrentUserProfile() { return currentUserProfile; }
    static const std::optional<UserFriends>& CurrentUserFriends() { return currentUserFriends; }
    static const std::string& CurrentUserEmail() { return currentUserEmail; }

    // On this platform the SDK is not asked about the user, so these answers never come from it.
    static void GetUserProfile() {}
    static void GetUserEmail() {}
    static void GetUserFriends() {}
    static void ProfileReceived(const std::string& json);
    static void EmailReceived(const std::string& email) { currentUserEmail = email; }
    static void FriendsReceived(const std::string& json);

private:
    static void LoginAnswered(bool result) { isLogin = result; }
    static void TokenReceived(const std::string& token);

    static inline bool isLogin = false;
    static inline std::optional<UserProfile> currentUserProfile;
    static inline std::optional<UserFriends> currentUserFriends;
    static inline std::string currentUserEmail;
    static inline std::string currentUserAccessToken;
};

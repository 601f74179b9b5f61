#pragma once

#include <string>
#include <string_view>

/// Identifiers derived from the application's own, which has the form "org.company.app".
namespace BundlePrefix {

struct Parts {
    std::string company;
    std::string app;
};

/// Cuts at the second dot. Both parts are empty when there is none.
Parts Split(std::string_view bundleId);

std::string BundleID();
inline std::string BundleCompanyID() {
    return Split(BundleID()).company;
}
inline std::string BundleAppID() {
    return Split(BundleID()).app;
}

inline std::string PrefixBundleID() {
    return BundleID() + ".";
}
inline std::string PrefixLeaderboardID() {
    return PrefixBundleID() + "gc.lb.";
}
inline std::string PrefixAchievementID() {
    return PrefixBundleID() + "gc.ach.";
}
/// A store product's id is this, followed by the shop item's.
inline std::string PrefixInAppPurchaseID() {
    return PrefixBundleID() + "iap.";
}

}  // namespace BundlePrefix

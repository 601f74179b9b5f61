#pragma once

/// The services that a bare analytics event goes to: a set of flags.
enum class AnalyticsType {
    None = 0,
    Engine = 1,
    Firebase = 2,
    AppsFlyer = 4,
    Tenjin = 8,
    Tapjoy = 16,
    Facebook = 32,

    DefaultGame = Engine | Firebase,
    DefaultAd = AppsFlyer | Tenjin,
    All = Engine | AppsFlyer | Tenjin | Tapjoy | Facebook,  ///< Firebase has to be asked for by name.
};

constexpr AnalyticsType operator|(AnalyticsType a, AnalyticsType b) {
    return static_cast<AnalyticsType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(AnalyticsType set, AnalyticsType flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

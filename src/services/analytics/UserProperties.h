/*
 * Names the values that describe a player as a whole, in contrast to the events in AnalyticsKeys,
 * which report single happenings.
 */
#pragma once

/// The names of the facts that analytics keeps about a player.
namespace UserProperties {
inline constexpr const char* VIDEO_IMPRESSIONS_COUNT = "video_impressions_count";
inline constexpr const char* INTERSTITIAL_WATCH_COUNT = "interstitial_watch_count";
inline constexpr const char* TOTAL_PURCHASES_COUNT = "total_purchases_count";
inline constexpr const char* TOTAL_SPEND_BUCKS = "total_spend_bucks";
inline constexpr const char* TOTAL_SPEND_COINS = "total_spend_coins";
inline constexpr const char* TOTAL_EARNED_COINS = "total_earned_coins";
inline constexpr const char* TOTAL_MINUTES_IN_GAME = "total_minutes_in_game";
// The same text is an event parameter, ParametersKeys::SESSIONS_COUNT; the constants are
// independent, so a change here does not reach it.
inline constexpr const char* SESSIONS_COUNT = "sessions_count";
inline constexpr const char* MATCHES_COUNT = "matches_count";
inline constexpr const char* CHEATERS = "cheaters";
inline constexpr const char* DIAMOND_MEMBERSHIP_TYPE = "diamond_membership_type";
}  // namespace UserProperties

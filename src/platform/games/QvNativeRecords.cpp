/*
 * Gives the records their derived values: dates out of Unix milliseconds, and one-line texts that
 * list the fields.
 */
#include "platform/games/QvNativeRecords.h"

#include <fmt/format.h>

namespace {

DateTime FromUnixMillis(std::int64_t millis) {
    // Splits the time so that the milliseconds are added as whole ticks and not through a double.
    // 1500 gives 1 second and a rest of 500, which becomes half of TicksPerSecond. The product
    // must come before the division, as 500 / 1000 in whole numbers is 0. A negative time works
    // too: -1500 splits into -1 and -500.
    const std::int64_t wholeSeconds = millis / 1000;
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(wholeSeconds)) +
           TimeSpan{millis % 1000 * TimeSpan::TicksPerSecond / 1000};
}

}  // namespace

DateTime QvNativeAchievement::LastReportedDate() const {
    return FromUnixMillis(lastUpdatedTimestamp);
}

std::string QvNativeAchievement::ToString() const {
    return fmt::format(
        "[QvNativeAchievement] id={}, name={}, desc={}, xpValue={}, state={}, type={}, lastUpdatedTimestamp={}, "
        "steps={}/{}, revealedImageUri={}, unlockedImageUri={}",
        id, name, description, xpValue, EnumName(state), EnumName(type), lastUpdatedTimestamp, currentSteps, totalSteps,
        revealedImageUri, unlockedImageUri);
}

DateTime QvNativeScore::Date() const {
    return FromUnixMillis(timestampMillis);
}

std::string QvNativeScore::ToString() const {
    return fmt::format("[QvNativeScore] score = {}, timestampMillis = {}, displayScore = {}, playerId = {}, rank = {}",
                       score, timestampMillis, displayScore, playerId, rank);
}

std::string QvNativeUserProfile::ToString() const {
    return fmt::format(
        "[QvNativeUserProfile] id = {}, name = {}, displayName = {}, title = {}, iconImageUrl = {}, hiResImageUrl = {}",
        id, name, displayName, title, iconImageUri, hiResImageUri);
}

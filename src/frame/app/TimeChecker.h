#pragma once

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "frame/data/Stored.h"

struct HttpResponse;

/// The game's clock: the device's, corrected by the time service whose address is the user setting
/// "time.serverAddress". Without an address every check fails, and nothing is sent. It is always UTC: the service's
/// answer is an offset on the device's UTC, so a check that fails, or one that has not been answered yet, moves the
/// clock only by the device's own error, never by its time zone.
class TimeChecker final : public Object {
public:
    /// The last time that the service reported, in this run or an earlier one. Setting the device's clock back cannot
    /// undercut it, so it may lie ahead of the device's clock: by no more than the longest membership, which is what
    /// it guards.
    static inline const Stored<DateTime> LastRealUtcDate{"last_real_utc_date",
                                                         StoredRule::DueTime(TimeSpan::FromDays(366))};

    /// The callback runs once, in a later frame, however the check ends.
    void CheckServerTime(Callback<> callback = nullptr);

    /// The device's UTC, plus the service's correction while the latest check has succeeded.
    DateTime CurrentTime() const;
    bool IsServerTimeReceived() const { return timeOffset.has_value(); }

private:
    void TakeReply(const HttpResponse& response);

    std::optional<TimeSpan> timeOffset;  ///< The service's time minus the device's UTC.
};

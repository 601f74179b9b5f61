#pragma once

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "frame/data/Stored.h"

struct HttpResponse;

/// The game's clock: the device's, corrected by the time service whose address is the user setting
/// "time.serverAddress". Without an address every check fails, and nothing is sent.
class TimeChecker final : public Object {
public:
    /// The last time that the service reported, in this run or an earlier one. Setting the device's clock back cannot
    /// undercut it, so it may lie ahead of the device's clock: by no more than the longest membership, which is what
    /// it guards.
    static inline const Stored<DateTime> LastRealUtcDate{"last_real_utc_date",
                                                         StoredRule::DueTime(TimeSpan::FromDays(366))};

    /// The callback runs once, in a later frame, however the check ends.
    void CheckServerTime(Callback<> callback = nullptr);

    /// UTC while the latest check has succeeded, and otherwise the device's local time.
    DateTime CurrentTime() const;
    bool IsServerTimeReceived() const { return timeOffset.has_value(); }

private:
    void TakeReply(const HttpResponse& response);

    std::optional<TimeSpan> timeOffset;  ///< The service's time minus the device's local time.
};

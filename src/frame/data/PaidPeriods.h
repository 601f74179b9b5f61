#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

/// What a timed reward has paid, kept beside its date so that a clock sent back and forth pays no period twice.
///
/// Each date that the game writes is a claim, and two claims closer than two periods share one run: no claim could
/// be paid between them, so a run loses nothing of what they forbid. A player who claims every day has one run. The
/// record keeps at most Most runs; past that the two closest are joined, which forbids the gap between them, and so
/// only ever costs someone who has sent the clock far and wide.
class PaidPeriods final {
public:
    static constexpr std::size_t Most = 32;

    struct Run {
        DateTime first;
        DateTime last;
    };

    /// Nothing for a text that is not a record: runs as "first:last" in the dates' stored form, in order and apart,
    /// separated by commas, and no more than Most of them.
    static std::optional<PaidPeriods> Parse(std::string_view text);
    std::string Text() const;

    /// A claim at this date; the period is the reward's, and decides which runs the claim joins.
    void Add(DateTime claim, TimeSpan period) { Add(claim, claim, period); }
    /// Claims all the way from one date to another, as a payment of every period between them.
    void Add(DateTime first, DateTime last, TimeSpan period);
    /// The last date claimed no later than the moment, if any.
    std::optional<DateTime> LastUpTo(DateTime moment) const;
    /// The run that forbids a claim at this moment: the moment lies after its first claim less `before` and before
    /// its last plus `after`. Nothing if the moment is free.
    const Run* Around(DateTime moment, TimeSpan before, TimeSpan after) const;

    const std::vector<Run>& Runs() const { return runs; }

private:
    void JoinClosest();

    std::vector<Run> runs;
};

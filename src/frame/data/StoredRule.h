#pragma once

#include <cfloat>
#include <climits>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/storage/StoredValues.h"

/// What a stored value may hold. Every key is declared with one, and its Stored applies it to every value read or
/// written, so that a damaged save, a clock set back or years of play cannot take a value where the game breaks.
class StoredRule final {
public:
    enum class Kind {
        Count,     ///< 0 up to the int's top; adding stops there.
        Amount,    ///< An int between two bounds.
        Level,     ///< 0 up to the number of levels of its table: how many have been reached.
        Index,     ///< A place in its table, 0 up to one less than its size; one outside reads as the default.
        DueTime,   ///< A date no later than now plus its period: when a timed reward next falls due.
        PastTime,  ///< A date no later than now.
        Period,    ///< When a timed reward was last paid: no later than now plus its period.
        Paid,      ///< The periods that a timed reward has paid (PaidPeriods), kept beside its date.
        Flag,      ///< Only a stored 1 is true.
        Choice,    ///< One of the enumerators of its enumeration; any other number reads as the default.
        Text,      ///< A string no longer than its limit; a longer one reads as the default.
        Measure,   ///< A finite float between two bounds; NaN reads as the default.
    };

    static StoredRule Count();
    static StoredRule Amount(int low, int high);
    /// The table is looked up when the value is used, not when the key is declared. A family without one gives each
    /// member its own (StoredFamily::Within).
    static StoredRule Level(std::function<int()> levels = {});
    static StoredRule Index(std::function<int()> size = {});
    static StoredRule Index(int size);
    static StoredRule DueTime(std::function<TimeSpan()> period);
    static StoredRule DueTime(TimeSpan period);
    static StoredRule PastTime();
    /// The start of a timed reward's period, such as the moment of the last claim, or the date up to which it is paid.
    /// Paid once (see PaidOnce).
    static StoredRule Period(TimeSpan period);
    /// The date up to which a timed reward is paid, when a claim may pay for several periods: each date written pays
    /// every period since the one before. Paid once.
    static StoredRule PaidUpTo(TimeSpan period);
    /// For the record that a date paid once keeps beside it.
    static StoredRule Paid();
    static StoredRule Flag();
    static StoredRule Choice();
    /// For a JSON document or a list: the longest text that the store keeps at all.
    static constexpr std::size_t DocumentLongest = LongestStoredText;

    /// A name or an id. Throws `std::invalid_argument` beyond `DocumentLongest`, which the store would drop.
    static StoredRule Text(std::size_t longest = 1024);
    /// Any finite float by default.
    static StoredRule Measure(float low = -FLT_MAX, float high = FLT_MAX);

    /// The same rule over a table of this many entries: for the member of a family, whose table is its own.
    StoredRule Within(int tableSize) const;

    Kind GetKind() const { return kind; }
    /// A level or an index declared without its table: one whose table belongs to each member of its family.
    bool NeedsTable() const { return (kind == Kind::Level || kind == Kind::Index) && !tableSize; }
    /// The type that a rule of this kind is for: "int", "bool", "date", "enum", "text" or "float".
    const char* TypeName() const;
    /// What the rule allows, for a message or a test's name.
    std::string Describe() const;

    // The ends of the range, for the kinds that have one.
    int Lowest() const;
    int Highest() const;
    float LowestMeasure() const { return low; }
    float HighestMeasure() const { return high; }
    /// For a date: the latest that it may be now. A date paid once may read later while the clock lies within the
    /// periods that it has already paid (Read).
    DateTime Latest() const;
    std::size_t Longest() const { return longest; }

    int Apply(int value) const { return value < Lowest() ? Lowest() : value > Highest() ? Highest() : value; }
    /// An index outside its table reads as the default, anything else as above.
    int Apply(int value, int fallback) const {
        const bool isOutside = kind == Kind::Index && (value < Lowest() || value > Highest());
        return Apply(isOutside ? fallback : value);
    }
    /// Nothing for NaN.
    std::optional<float> Apply(float value) const;
    DateTime Apply(DateTime value) const;

    /// The same due time for a timed reward: each date written is a payment, kept in a record beside it (PaidPeriods),
    /// and no period is paid twice however the clock goes back and forth.
    StoredRule PaidOnce() const;
    /// The same rule for a date that the game writes by another clock than its own, such as one that the player cannot
    /// set back: the rule reads and holds the date by that clock's now, as the claims that write it do, so that it
    /// never offers what a claim would refuse, nor refuses what a claim pays.
    StoredRule JudgedBy(std::function<DateTime()> clock) const;
    bool IsPaidOnce() const { return isPaidOnce; }
    bool IsPaidUpTo() const { return isPaidUpTo; }
    /// What the game reads of a date paid once, from the date stored and the record of what it has paid. While the
    /// clock lies within a period of the claims of a run, the reward is next paid where that run's periods end: a
    /// claim date reads as the run's last claim, and a due date as its last due. Elsewhere the date stored holds if
    /// it has passed, or the last claim before now if that is later; one ahead of every claim begins its period again
    /// now, so that a claim far ahead, or a damaged record, keeps the reward waiting for a period at most.
    DateTime Read(DateTime stored, const class PaidPeriods& paid) const;
    /// The period that decides which claims share a run.
    TimeSpan PeriodOf() const { return period ? period() : TimeSpan{}; }
    /// A text no longer than the limit; for a record of what was paid, one that reads as a record.
    bool Admits(const std::string& value) const;

    /// The clock that dates are held to: the game's, once the game is running.
    static void SetClock(std::function<DateTime()> clock);
    static DateTime Now();
    /// The now that this rule judges a date by: its own clock's (JudgedBy), or else the game's.
    DateTime JudgedAt() const;

    // Made and dropped out of line, like the rules above: a key declared in a header is made in every file that
    // includes it, and the start runs each of them.
    StoredRule(const StoredRule&);
    StoredRule(StoredRule&&) noexcept;
    StoredRule& operator=(const StoredRule&);
    StoredRule& operator=(StoredRule&&) noexcept;
    ~StoredRule();

private:
    StoredRule(Kind initialKind) : kind(initialKind) {}

    Kind kind;
    int lowInt = 0;
    int highInt = INT_MAX;
    std::function<int()> tableSize;
    std::function<TimeSpan()> period;
    std::function<DateTime()> ownClock;
    float low = 0;
    float high = 0;
    std::size_t longest = 0;
    bool isPaidOnce = false;
    bool isPaidUpTo = false;
};

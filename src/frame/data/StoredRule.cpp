/*
 * Builds the rules that stored values are held to, then clamps, describes or reads values by them.
 * Each factory starts from a kind and fills in the fields that kind needs, while modifiers such as
 * Within and JudgedBy return a changed copy. Tables, periods and clocks are kept as functions and
 * called when a value is judged, so one rule can give different bounds from one call to the next.
 * A date paid once goes through Read with its record, which falls back on Apply when the record
 * settles nothing.
 */
#include "frame/data/StoredRule.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "frame/data/PaidPeriods.h"

namespace {

// Made on first use, so a rule judged while other statics are still being set up finds a clock
// object here, empty until SetClock fills it.
std::function<DateTime()>& Clock() {
    static std::function<DateTime()> clock;
    return clock;
}

}  // namespace

StoredRule::StoredRule(const StoredRule&) = default;
StoredRule::StoredRule(StoredRule&&) noexcept = default;
StoredRule& StoredRule::operator=(const StoredRule&) = default;
StoredRule& StoredRule::operator=(StoredRule&&) noexcept = default;
StoredRule::~StoredRule() = default;

StoredRule StoredRule::Count() {
    return {Kind::Count};
}

StoredRule StoredRule::PastTime() {
    return {Kind::PastTime};
}

StoredRule StoredRule::Paid() {
    StoredRule rule(Kind::Paid);
    // Each run in its stored form: two dates of up to 20 digits, their colon and a comma.
    rule.longest = PaidPeriods::Most * 42;
    return rule;
}

// Carries the paid-once flag from the start; PaidUpTo builds on this and inherits both the period
// and the flag.
StoredRule StoredRule::Period(TimeSpan period) {
    StoredRule rule(Kind::Period);
    rule.period = [period] { return period; };
    rule.isPaidOnce = true;
    return rule;
}

StoredRule StoredRule::PaidUpTo(TimeSpan period) {
    StoredRule rule = Period(period);
    rule.isPaidUpTo = true;
    return rule;
}

StoredRule StoredRule::PaidOnce() const {
    // Read calls period() on a rule that is paid once, and only these two kinds are built with a
    // period.
    if (kind != Kind::DueTime && kind != Kind::Period) throw std::logic_error("only a timed reward's date is paid");
    StoredRule rule = *this;
    rule.isPaidOnce = true;
    return rule;
}

StoredRule StoredRule::JudgedBy(std::function<DateTime()> clock) const {
    // Compared as a string_view so that the text is compared and not the pointers. The three date
    // kinds pass.
    if (TypeName() != std::string_view("date")) throw std::logic_error("only a date is judged by a clock");
    StoredRule rule = *this;
    rule.ownClock = std::move(clock);
    return rule;
}

StoredRule StoredRule::Flag() {
    return {Kind::Flag};
}

StoredRule StoredRule::Choice() {
    return {Kind::Choice};
}

StoredRule StoredRule::Index(int size) {
    // Wrapping the size leaves tableSize filled, so NeedsTable is false even for a size of 0.
    return Index([size] { return size; });
}

StoredRule StoredRule::DueTime(TimeSpan period) {
    return DueTime([period] { return period; });
}

StoredRule StoredRule::Amount(int low, int high) {
    if (low > high) throw std::invalid_argument("an amount whose bounds cross");
    StoredRule rule(Kind::Amount);
    rule.lowInt = low;
    rule.highInt = high;
    return rule;
}

StoredRule StoredRule::Level(std::function<int()> levels) {
    StoredRule rule(Kind::Level);
    rule.tableSize = std::move(levels);
    return rule;
}

StoredRule StoredRule::Index(std::function<int()> size) {
    StoredRule rule(Kind::Index);
    rule.tableSize = std::move(size);
    return rule;
}

StoredRule StoredRule::DueTime(std::function<TimeSpan()> period) {
    StoredRule rule(Kind::DueTime);
    rule.period = std::move(period);
    return rule;
}

StoredRule StoredRule::Text(std::size_t longest) {
    if (longest > DocumentLongest) throw std::invalid_argument("a text longer than the store keeps");
    StoredRule rule(Kind::Text);
    rule.longest = longest;
    return rule;
}

StoredRule StoredRule::Measure(float low, float high) {
    // Negated so that a NaN bound is refused too: low > high would be false for it and let it
    // through.
    if (!(low <= high)) throw std::invalid_argument("a measure whose bounds cross");
    StoredRule rule(Kind::Measure);
    rule.low = low;
    rule.high = high;
    return rule;
}

StoredRule StoredRule::Within(int size) const {
    if (kind != Kind::Level && kind != Kind::Index) throw std::logic_error("only a level or an index has a table");
    StoredRule rule = *this;
    // Replaces a table that the copy already had. With 5, a level runs from 0 to 5 but an index
    // from 0 to 4.
    rule.tableSize = [size] { return size; };
    return rule;
}

const char* StoredRule::TypeName() const {
    switch (kind) {
        case Kind::Count:
        case Kind::Amount:
        case Kind::Level:
        case Kind::Index: return "int";
        case Kind::DueTime:
        case Kind::PastTime:
        case Kind::Period: return "date";
        case Kind::Flag: return "bool";
        case Kind::Choice: return "enum";
        case Kind::Paid:
        case Kind::Text: return "text";
        case Kind::Measure: return "float";
    }
    return "";
}

std::string StoredRule::Describe() const {
    switch (kind) {
        case Kind::Count: return "a count";
        case Kind::Amount: return fmt::format("an amount of {} to {}", lowInt, highInt);
        case Kind::Level: return fmt::format("a level of 0 to {}", Highest());
        case Kind::Index: return fmt::format("an index of 0 to {}", Highest());
        case Kind::DueTime: return fmt::format("a due time at most {} s ahead", period().TotalSeconds());
        case Kind::PastTime: return "a past time";
        case Kind::Period: return fmt::format("a period's start at most {} s ahead", period().TotalSeconds());
        case Kind::Paid: return fmt::format("a record of up to {} runs of paid periods", PaidPeriods::Most);
        case Kind::Flag: return "a flag";
        case Kind::Choice: return "a choice";
        case Kind::Text: return fmt::format("a text of up to {} bytes", longest);
        case Kind::Measure: return fmt::format("a measure of {} to {}", low, high);
    }
    return "";
}

int StoredRule::Lowest() const {
    return kind == Kind::Amount ? lowInt : 0;
}

// A missing table, an empty one and a negative size all give 0, so the top never falls below
// Lowest. An index over 3 entries ends at 2, and over none at 0.
int StoredRule::Highest() const {
    switch (kind) {
        case Kind::Amount: return highInt;
        case Kind::Level: return tableSize ? std::max(tableSize(), 0) : 0;
        case Kind::Index: return tableSize ? std::max(tableSize() - 1, 0) : 0;
        case Kind::Flag: return 1;
        default: return INT_MAX;
    }
}

std::optional<float> StoredRule::Apply(float value) const {
    // NaN fails both comparisons below and would come back unchanged, so it is caught first.
    if (std::isnan(value)) return std::nullopt;
    return value < low ? low : value > high ? high : value;
}

DateTime StoredRule::Latest() const {
    switch (kind) {
        case Kind::DueTime:
        case Kind::Period: return JudgedAt() + period();
        default: return JudgedAt();
    }
}

// With now at hour 100 and a period of 24 hours, the latest is hour 124 and a date at 120 is kept.
// A date at 200 becomes 124 as a due time but 100 as a period's start.
DateTime StoredRule::Apply(DateTime value) const {
    const DateTime latest = Latest();
    if (value <= latest) return value;
    // A reward paid beyond its period ahead begins its period again now, as it would have without the clock's jump.
    return kind == Kind::Period ? JudgedAt() : latest;
}

DateTime StoredRule::Read(DateTime stored, const PaidPeriods& paid) const {
    if (!isPaidOnce) return Apply(stored);
    // The minimum date is the reward's "never" or "not running", whatever it has paid before.
    if (stored == DateTime::MinValue()) return stored;
    const DateTime now = JudgedAt();
    const TimeSpan length = period();
    // A claim forbids another within a period either side of it; a due date ends the period that its claim paid.
    const bool isDue = kind == Kind::DueTime;
    // Both windows are the same stretch of time seen from different dates. With a period of 24
    // hours, a claim at hour 100 blocks hours 76 to 124. Kept as a claim date, that is 24 before
    // and 24 after; kept as its due date, 124, it is 48 before and 0 after.
    if (const PaidPeriods::Run* run = paid.Around(now, isDue ? length + length : length, isDue ? TimeSpan{} : length))
        return run->last;
    // A reward that pays for the time since its date pays nothing twice either.
    if (const std::optional<DateTime> last = paid.LastUpTo(now)) return *last;
    // Every claim lies ahead, and none around now: the period begins again now, as a date beyond its rule always has,
    // so the wait is a period at most, whatever lies ahead.
    return Apply(stored);
}

bool StoredRule::Admits(const std::string& value) const {
    // The size is tested first, so an overlong record is never parsed. The limit counts bytes, not
    // characters.
    return value.size() <= longest && (kind != Kind::Paid || PaidPeriods::Parse(value));
}

void StoredRule::SetClock(std::function<DateTime()> clock) {
    // Replaces the shared clock for every rule without its own; an empty function brings back the
    // system's UTC time.
    Clock() = std::move(clock);
}

DateTime StoredRule::Now() {
    return Clock() ? Clock()() : DateTime::UtcNow();
}

DateTime StoredRule::JudgedAt() const {
    return ownClock ? ownClock() : Now();
}

#include "frame/data/StoredRule.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace {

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

StoredRule StoredRule::Furthest() {
    return {Kind::Furthest};
}

StoredRule StoredRule::Period(TimeSpan period) {
    StoredRule rule(Kind::Period);
    rule.period = [period] { return period; };
    return rule;
}

StoredRule StoredRule::Flag() {
    return {Kind::Flag};
}

StoredRule StoredRule::Choice() {
    return {Kind::Choice};
}

StoredRule StoredRule::Index(int size) {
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
    StoredRule rule(Kind::Text);
    rule.longest = longest;
    return rule;
}

StoredRule StoredRule::Measure(float low, float high) {
    if (!(low <= high)) throw std::invalid_argument("a measure whose bounds cross");
    StoredRule rule(Kind::Measure);
    rule.low = low;
    rule.high = high;
    return rule;
}

StoredRule StoredRule::Within(int size) const {
    if (kind != Kind::Level && kind != Kind::Index) throw std::logic_error("only a level or an index has a table");
    StoredRule rule = *this;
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
        case Kind::Period:
        case Kind::Furthest: return "date";
        case Kind::Flag: return "bool";
        case Kind::Choice: return "enum";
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
        case Kind::Furthest: return "any date";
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
    if (std::isnan(value)) return std::nullopt;
    return value < low ? low : value > high ? high : value;
}

DateTime StoredRule::Latest() const {
    switch (kind) {
        case Kind::DueTime:
        case Kind::Period: return Now() + period();
        case Kind::Furthest: return DateTime(DateTime::MaxTicks);
        default: return Now();
    }
}

DateTime StoredRule::Apply(DateTime value) const {
    const DateTime latest = Latest();
    if (value <= latest) return value;
    // A reward paid beyond its period ahead begins its period again now, as it would have without the clock's jump.
    return kind == Kind::Period ? Now() : latest;
}

StoredRule::HeldDate StoredRule::Hold(DateTime value, DateTime furthest) const {
    if (!KeepsFurthest()) return {Apply(value), DateTime::MinValue()};
    const DateTime latest = Latest();
    // A claim's date begins the period that it paid, and a due date ends it. Once the clock is within a period of
    // what the furthest date paid, the reward waits for that date again, held to the latest that the rule allows.
    const DateTime reach = kind == Kind::DueTime ? latest + period() : latest;
    if (value < furthest && furthest <= reach) value = std::max(value, std::min(furthest, latest));
    if (furthest <= value) furthest = DateTime::MinValue();
    if (value <= latest) return {value, furthest};
    return {Apply(value), std::max(furthest, value)};
}

DateTime StoredRule::FurthestAfter(DateTime written, DateTime furthest) const {
    // The minimum date clears a reward's date, and what was kept aside with it.
    if (!KeepsFurthest() || written == DateTime::MinValue() || furthest <= Now()) return DateTime::MinValue();
    return furthest <= written ? DateTime::MinValue() : furthest;
}

void StoredRule::SetClock(std::function<DateTime()> clock) {
    Clock() = std::move(clock);
}

DateTime StoredRule::Now() {
    return Clock() ? Clock()() : DateTime::Now();
}

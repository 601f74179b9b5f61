#include "frame/data/PaidPeriods.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

namespace {

/// In UTC. `isOlder` is set for a local date, which only an older version of the game wrote.
std::optional<DateTime> ReadDate(std::string_view text, bool& isOlder) {
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Claims were never kept as unspecified dates: one is damage, held to the order of a record as it always was.
    if (binary < 0) isOlder = true;
    return DateTime::UtcFromBinary(binary);
}

/// From one date to a later one, in ticks: both lie within the calendar, so the difference cannot overflow.
std::int64_t Between(DateTime from, DateTime to) {
    return to.Ticks() - from.Ticks();
}

}  // namespace

std::optional<PaidPeriods> PaidPeriods::Parse(std::string_view text) {
    PaidPeriods record;
    // An older version kept each claim in the kind of the clock that it was made on, and ordered them by their digits;
    // as the moments that they name, its runs may cross, and are put in order and joined where they meet.
    bool isOlder = false;
    std::vector<Run> older;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (comma != std::string_view::npos && text.empty()) return std::nullopt;
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos) return std::nullopt;
        bool isOlderRun = false;
        const std::optional<DateTime> first = ReadDate(entry.substr(0, colon), isOlderRun);
        const std::optional<DateTime> last = ReadDate(entry.substr(colon + 1), isOlderRun);
        if (!first || !last) return std::nullopt;
        if (older.size() == Most) return std::nullopt;
        older.push_back({std::min(*first, *last), std::max(*first, *last)});
        isOlder |= isOlderRun;
        if (isOlder) continue;
        if (*last < *first) return std::nullopt;
        if (!record.runs.empty() && *first <= record.runs.back().last) return std::nullopt;
        record.runs.push_back({*first, *last});
    }
    if (!isOlder) return record;
    std::ranges::sort(older, {}, &Run::first);
    record.runs.clear();
    for (const Run& run : older) {
        if (!record.runs.empty() && run.first <= record.runs.back().last) {
            record.runs.back().last = std::max(record.runs.back().last, run.last);
        } else {
            record.runs.push_back(run);
        }
    }
    return record;
}

std::string PaidPeriods::Text() const {
    std::string text;
    for (const Run& run : runs) {
        if (!text.empty()) text += ',';
        text += fmt::format("{}:{}", run.first.ToBinary(), run.last.ToBinary());
    }
    return text;
}

void PaidPeriods::Add(DateTime first, DateTime last, TimeSpan period) {
    // Claims closer than this are joined: no claim fits between them.
    const std::int64_t apart = period.ticks > std::numeric_limits<std::int64_t>::max() / 2
                                   ? std::numeric_limits<std::int64_t>::max()
                                   : 2 * std::max<std::int64_t>(period.ticks, 0);
    Run joined{std::min(first, last), std::max(first, last)};
    std::vector<Run> kept;
    // In order, so a run that joins can only bring the next ones closer, never the ones before: those lay apart from
    // it already.
    for (const Run& run : runs) {
        if (Between(run.last, joined.first) < apart && Between(joined.last, run.first) < apart) {
            joined = {std::min(joined.first, run.first), std::max(joined.last, run.last)};
        } else {
            kept.push_back(run);
        }
    }
    kept.insert(std::ranges::find_if(kept, [&](const Run& run) { return joined.last < run.first; }), joined);
    runs = std::move(kept);
    if (runs.size() > Most) JoinClosest();
}

std::optional<DateTime> PaidPeriods::LastUpTo(DateTime moment) const {
    std::optional<DateTime> found;
    for (const Run& run : runs) {
        if (moment < run.first) break;
        found = std::min(run.last, moment);
    }
    return found;
}

void PaidPeriods::JoinClosest() {
    auto closest = runs.begin();
    for (auto run = runs.begin(); std::next(run) != runs.end(); ++run) {
        if (Between(run->last, std::next(run)->first) < Between(closest->last, std::next(closest)->first))
            closest = run;
    }
    closest->last = std::next(closest)->last;
    runs.erase(std::next(closest));
}

const PaidPeriods::Run* PaidPeriods::Around(DateTime moment, TimeSpan before, TimeSpan after) const {
    for (const Run& run : runs) {
        if (Between(run.first, moment) > -before.ticks && Between(moment, run.last) > -after.ticks) return &run;
    }
    return nullptr;
}

/*
 * Compares stored values with the rules declared for their keys and describes the first mismatch,
 * or returns nothing if all agree. FirstBreach finds the one declaration of each key and reads the
 * value through it; Breach then judges type and limits by the rule's kind.
 */
#include "harness/StoredChecks.h"

#include <cmath>

#include <fmt/format.h>

std::optional<std::string> Breach(const StoredRule& rule, const StoredValue& read) {
    using Kind = StoredRule::Kind;
    const auto wrong = [&](const std::string& value) {
        return fmt::format("reads as {}, not {}", value, rule.Describe());
    };
    switch (rule.GetKind()) {
        case Kind::Count:
        case Kind::Amount:
        case Kind::Level:
        case Kind::Index:
        case Kind::Flag:
        case Kind::Choice: {
            if (!std::holds_alternative<int>(read)) return wrong(FormatStoredValue(read));
            const int value = std::get<int>(read);
            // Both limits are themselves allowed. A Choice is checked only for being an integer.
            if (rule.GetKind() != Kind::Choice && (value < rule.Lowest() || value > rule.Highest()))
                return wrong(std::to_string(value));
            return std::nullopt;
        }
        case Kind::DueTime:
        case Kind::PastTime: {
            const auto* text = std::get_if<std::string>(&read);
            const std::optional<DateTime> date =
                text && !text->empty() ? DateTime::FromBinary(std::stoll(*text)) : std::nullopt;
            if (!date) return wrong(FormatStoredValue(read));
            // The two kinds of time share this one bound: a date may be as old as it likes, but
            // not later than Latest.
            if (*date > rule.Latest()) return wrong(date->Format(DateTime::GeneralPattern));
            return std::nullopt;
        }
        case Kind::Text: {
            const auto* text = std::get_if<std::string>(&read);
            // The length counts bytes, not characters, and the message gives the length instead of
            // the long text.
            if (!text || text->size() > rule.Longest())
                return wrong(text ? fmt::format("{} bytes", text->size()) : FormatStoredValue(read));
            return std::nullopt;
        }
        case Kind::Measure: {
            const auto* value = std::get_if<float>(&read);
            // NaN compares false with both limits and would pass them, hence the test for a finite
            // number.
            if (!value || !std::isfinite(*value) || *value < rule.LowestMeasure() || *value > rule.HighestMeasure())
                return wrong(FormatStoredValue(read));
            return std::nullopt;
        }
    }
    return "an unknown rule";
}

std::optional<std::string> FirstBreach(const StoredValues& stored) {
    for (const auto& [key, value] : stored) {
        const std::vector<const StoredKeys::Declaration*> declarations = StoredKeys::Matching(key);
        // None means a key that nobody declared, and two or more that declarations overlap, so no
        // single rule could be chosen.
        if (declarations.size() != 1) return fmt::format("{} is declared {} times", key, declarations.size());
        const StoredKeys::Declaration& declaration = *declarations[0];
        const std::shared_ptr<const StoredRule> rule = declaration.RuleOf(key);
        // A member whose table is its own, such as the level of an achievement that the game does not have, is read
        // by nothing in this run.
        if (rule->NeedsTable()) continue;
        if (auto breach = Breach(*rule, declaration.Read(key))) return key + " " + *breach;
    }
    return std::nullopt;
}

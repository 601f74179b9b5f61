#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/Describe.h"
#include "engine/core/Math.h"
#include "frame/data/CustomPlayerPrefs.h"
#include "frame/data/PaidPeriods.h"
#include "frame/data/StoredKeys.h"

/// Called by a Stored that the game sets beyond its rule. Within a settlement it throws StoredValueError, which undoes
/// the settlement; elsewhere it logs a warning.
void StoredValueBeyond(std::string_view key, std::string_view value, std::string_view rule);

/// A value that the game set beyond its key's rule, within a settlement.
struct StoredValueError final : std::logic_error {
    using std::logic_error::logic_error;
};

/// One value of the player's saved state: an int, float, bool, string, date or enumeration under its key, with the
/// rule of what it may hold. Each key is declared once, where its owner keeps it:
///
///     static inline const Stored<int> coins{"coins_count", StoredRule::Count()};
///
/// and the rule holds on every read and every write, so that no caller has to guard against a damaged save or a
/// clock set back. A value read beyond its rule is stored back as what the rule made of it. Every file that includes
/// an inline key makes it again at the start, so a header that many files include declares its keys alone and makes
/// them in its own .cpp.
///
/// It holds no copy of the value, so it is never out of date, and like a pointer it can be written through when const.
template <class T>
class Stored final {
public:
    /// Declares the key, for as long as this value and its copies last. A key that another declaration takes
    /// already is refused with std::logic_error, so a key declared twice stops the start.
    /// Not inlined, and a key may be given as it is written: a key declared in a header is made in every file that
    /// includes it, and the start runs each of them.
    [[gnu::noinline]] Stored(const char* initialKey, StoredRule initialRule, T initialFallback = {})
        : Stored(std::string(initialKey), std::move(initialRule), std::move(initialFallback)) {}
    [[gnu::noinline]] Stored(std::string initialKey, StoredRule initialRule, T initialFallback = {})
        : key(std::move(initialKey)),
          rule(std::make_shared<const StoredRule>(std::move(initialRule))),
          fallback(std::move(initialFallback)) {
        Check(*this->rule);
        if (this->rule->NeedsTable()) throw std::logic_error("a level or an index without its table");
        declaration =
            StoredKeys::Declare({this->key, this->rule, false, FallbackText(), {}, {}, Reader(this->fallback)});
        if (this->rule->IsPaidOnce()) {
            paidDeclaration = StoredKeys::Declare({StoredKeys::PaidKey(this->key),
                                                   std::make_shared<const StoredRule>(StoredRule::Paid()),
                                                   false,
                                                   {},
                                                   {},
                                                   {},
                                                   Stored<std::string>::Reader({})});
        }
    }
    Stored(const Stored&) = default;

    /// The same key and rule with a default known only at run time.
    Stored Or(T otherFallback) const { return Stored(Member{}, key, rule, std::move(otherFallback), declaration); }

    /// A value read beyond the rule is stored back as what the rule made of it.
    T Get() const { return Read(true); }

    /// A value beyond the rule is the game's own fault, never replaced in silence (StoredValueBeyond): within a
    /// settlement it undoes the settlement; elsewhere it is logged, and the nearest value that the rule allows is kept
    /// where it has one (a number held to its bounds, a date to its latest), or else the value stored before.
    void Set(const T& value) const {
        if constexpr (std::same_as<T, bool>) {
            CustomPlayerPrefs::SetBool(key, value);
        } else if constexpr (std::same_as<T, float>) {
            const std::optional<float> held = rule->Apply(value);
            if (!held || *held != value) StoredValueBeyond(key, fmt::format("{}", value), rule->Describe());
            if (held) CustomPlayerPrefs::SetFloat(key, *held);
        } else if constexpr (std::same_as<T, std::string>) {
            if (!rule->Admits(value)) {
                return StoredValueBeyond(key, fmt::format("a text of {} bytes", value.size()), rule->Describe());
            }
            CustomPlayerPrefs::SetString(key, value);
        } else if constexpr (std::same_as<T, DateTime>) {
            const DateTime held = rule->Apply(value);
            if (!(held == value)) StoredValueBeyond(key, std::to_string(value.ToBinary()), rule->Describe());
            // A payment: its period joins the record before the date, which is what the game reads, is written.
            if (rule->IsPaidOnce() && !(held == DateTime::MinValue())) {
                const DateTime before = rule->IsPaidUpTo() ? Get() : DateTime::MinValue();
                PaidPeriods paid = Paid(CustomPlayerPrefs::GetDateTime(key, fallback));
                paid.Add(before == DateTime::MinValue() || held < before ? held : before, held, rule->PeriodOf());
                CustomPlayerPrefs::SetString(StoredKeys::PaidKey(key), paid.Text());
            }
            CustomPlayerPrefs::SetDateTime(key, held);
        } else if constexpr (std::is_enum_v<T>) {
            static const std::vector<T> enumerators = EnumValues<T>();
            if (std::ranges::find(enumerators, value) == enumerators.end()) {
                return StoredValueBeyond(key, std::to_string(static_cast<int>(value)), rule->Describe());
            }
            CustomPlayerPrefs::SetInt(key, static_cast<int>(value));
        } else {
            const int held = rule->Apply(value);
            if (held != value) StoredValueBeyond(key, std::to_string(value), rule->Describe());
            CustomPlayerPrefs::SetInt(key, held);
        }
    }

    const std::string& Key() const { return key; }
    const StoredRule& Rule() const { return *rule; }
    bool Exists() const { return CustomPlayerPrefs::HasKey(key); }

    operator T() const { return Get(); }
    void operator=(const T& value) const { Set(value); }
    /// Copies the value, not the key.
    void operator=(const Stored& other) const { Set(other.Get()); }
    /// An int stops at the ends of its rule, so a counter that a save has taken to the top stays there.
    void operator+=(const T& amount) const {
        if constexpr (std::same_as<T, int>) {
            Set(AddSaturated(Get(), amount));
        } else {
            Set(Get() + amount);
        }
    }
    void operator-=(const T& amount) const {
        if constexpr (std::same_as<T, int>) {
            Set(SubtractSaturated(Get(), amount));
        } else {
            Set(Get() - amount);
        }
    }

private:
    template <class>
    friend class StoredFamily;
    template <class>
    friend class Stored;
    struct Member {};

    Stored(Member, std::string initialKey, std::shared_ptr<const StoredRule> initialRule, T initialFallback,
           std::shared_ptr<const StoredKeys::Declaration> initialDeclaration)
        : key(std::move(initialKey)),
          rule(std::move(initialRule)),
          fallback(std::move(initialFallback)),
          declaration(std::move(initialDeclaration)) {}

    /// What the rule makes of the stored value. Stored back in its place, if asked to, so that the save no longer
    /// holds what no rule allows; a check reads without.
    T Read(bool storesBack) const {
        if constexpr (std::same_as<T, bool>) {
            return CustomPlayerPrefs::GetBool(key, fallback);
        } else if constexpr (std::same_as<T, float>) {
            const float stored = CustomPlayerPrefs::GetFloat(key, fallback);
            return Held(stored, rule->Apply(stored).value_or(fallback), &CustomPlayerPrefs::SetFloat, storesBack);
        } else if constexpr (std::same_as<T, std::string>) {
            std::string stored = CustomPlayerPrefs::GetString(key, fallback);
            if (rule->Admits(stored)) return stored;
            if (storesBack && Exists()) CustomPlayerPrefs::SetString(key, fallback);
            return fallback;
        } else if constexpr (std::same_as<T, DateTime>) {
            const DateTime stored = CustomPlayerPrefs::GetDateTime(key, fallback);
            const DateTime held = rule->IsPaidOnce() ? rule->Read(stored, Paid(stored)) : rule->Apply(stored);
            return Held(stored, held, &CustomPlayerPrefs::SetDateTime, storesBack);
        } else if constexpr (std::is_enum_v<T>) {
            static const std::vector<T> enumerators = EnumValues<T>();
            const int stored = CustomPlayerPrefs::GetInt(key, static_cast<int>(fallback));
            const auto found = std::ranges::find(enumerators, stored, [](T value) { return static_cast<int>(value); });
            if (found != enumerators.end()) return *found;
            if (storesBack && Exists()) CustomPlayerPrefs::SetInt(key, static_cast<int>(fallback));
            return fallback;
        } else {
            static_assert(std::same_as<T, int>);
            const int stored = CustomPlayerPrefs::GetInt(key, fallback);
            return Held(stored, rule->Apply(stored, fallback), &CustomPlayerPrefs::SetInt, storesBack);
        }
    }

    template <class Value>
    Value Held(Value stored, Value held, void (*set)(std::string_view, Value, bool), bool storesBack) const {
        if (storesBack && !(held == stored) && Exists()) set(key, held, false);
        return held;
    }

    /// The record of a date paid once, with the claim of the date stored: a save from before the record, or one
    /// whose record is damaged, has paid at least that.
    PaidPeriods Paid(DateTime stored) const {
        const std::string text = CustomPlayerPrefs::GetString(StoredKeys::PaidKey(key));
        PaidPeriods paid = PaidPeriods::Parse(text).value_or(PaidPeriods());
        if (!(stored == DateTime::MinValue())) paid.Add(stored, rule->PeriodOf());
        return paid;
    }

    static void Check(const StoredRule& rule) {
        const std::string_view type = rule.TypeName();
        const bool fits = std::same_as<T, bool>          ? type == "bool"
                          : std::same_as<T, float>       ? type == "float"
                          : std::same_as<T, std::string> ? type == "text"
                          : std::same_as<T, DateTime>    ? type == "date"
                          : std::is_enum_v<T>            ? type == "enum"
                                                         : type == "int";
        if (!fits) throw std::logic_error("a stored value whose rule is for another type");
    }

    static decltype(StoredKeys::Declaration::reader) Reader(T fallback) {
        return [fallback](const std::string& key, const std::shared_ptr<const StoredRule>& rule,
                          bool storesBack) -> StoredValue {
            const T value = Stored(Member{}, key, rule, fallback, nullptr).Read(storesBack);
            if constexpr (std::same_as<T, std::string> || std::same_as<T, float>) {
                return value;
            } else if constexpr (std::same_as<T, DateTime>) {
                return std::to_string(value.ToBinary());
            } else {
                return static_cast<int>(value);
            }
        };
    }

    std::string FallbackText() const {
        if constexpr (std::same_as<T, std::string>) {
            return fallback;
        } else if constexpr (std::same_as<T, DateTime>) {
            return std::to_string(fallback.ToBinary());
        } else if constexpr (std::same_as<T, float>) {
            return std::to_string(fallback);
        } else {
            return std::to_string(static_cast<int>(fallback));
        }
    }

    std::string key;
    std::shared_ptr<const StoredRule> rule;
    T fallback;
    /// Held by the value that declared the key and its copies, and withdrawn with the last of them.
    std::shared_ptr<const StoredKeys::Declaration> declaration;
    /// Of the record beside a date paid once.
    std::shared_ptr<const StoredKeys::Declaration> paidDeclaration;
};

/// Keys made at run time from a name, one for each quest, skin or achievement, declared once with their rule:
///
///     static inline const StoredFamily<int> counts{"consumable_{}", StoredRule::Count()};
///     Stored<int> count = counts["Heart"];
template <class T>
class StoredFamily final {
public:
    /// Declares the pattern, which takes any name, for as long as the family and its members last. One whose rule is
    /// a level or an index without its table gives each member its own (Within).
    [[gnu::noinline]] StoredFamily(std::string initialPattern, StoredRule initialRule, T initialFallback = {})
        : StoredFamily(std::move(initialPattern), std::move(initialRule), {}, std::move(initialFallback)) {}
    /// Whose members have these names and no others.
    static StoredFamily Named(std::string pattern, StoredRule rule, std::vector<std::string> names, T fallback = {}) {
        return StoredFamily(std::move(pattern), std::move(rule), std::move(names), std::move(fallback));
    }
    /// Named by the enumerators of E.
    template <DescribedEnum E>
    static StoredFamily Over(std::string pattern, StoredRule rule, T fallback = {}) {
        std::vector<std::string> names;
        for (const E value : EnumValues<E>()) names.push_back(EnumName(value));
        return Named(std::move(pattern), std::move(rule), std::move(names), std::move(fallback));
    }

    Stored<T> operator[](std::string_view name) const { return Of(name, fallback); }
    /// With a default of its own.
    Stored<T> Of(std::string_view name, T memberFallback) const {
        if (rule->NeedsTable()) throw std::logic_error("a member of " + pattern + " is read within its own table");
        return MemberOf(name, rule, std::move(memberFallback));
    }
    /// A level or an index over the member's own table, which is what the checks of the save read it by from then
    /// on.
    Stored<T> Within(std::string_view name, int tableSize) const {
        Stored<T> member = MemberOf(name, std::make_shared<const StoredRule>(rule->Within(tableSize)), fallback);
        declaration->members->insert_or_assign(member.Key(), member.rule);
        return member;
    }

    const std::string& Pattern() const { return pattern; }

private:
    [[gnu::noinline]] StoredFamily(std::string initialPattern, StoredRule initialRule, std::vector<std::string> names,
                                   T initialFallback)
        : pattern(std::move(initialPattern)),
          rule(std::make_shared<const StoredRule>(std::move(initialRule))),
          fallback(std::move(initialFallback)) {
        if (this->pattern.find("{}") == std::string::npos) throw std::logic_error("a family's key without a name");
        Stored<T>::Check(*this->rule);
        if (this->rule->IsPaidOnce()) {
            paidDeclaration = StoredKeys::Declare({StoredKeys::PaidKey(this->pattern),
                                                   std::make_shared<const StoredRule>(StoredRule::Paid()),
                                                   true,
                                                   {},
                                                   {},
                                                   names,
                                                   Stored<std::string>::Reader({})});
        }
        declaration = StoredKeys::Declare(
            {this->pattern, this->rule, true, {}, {}, std::move(names), Stored<T>::Reader(this->fallback)});
    }

    Stored<T> MemberOf(std::string_view name, std::shared_ptr<const StoredRule> memberRule, T memberFallback) const {
        std::string key = StoredKeys::MemberKey(pattern, name);
        StoredKeys::Join(*declaration, key);
        if (paidDeclaration) StoredKeys::Join(*paidDeclaration, StoredKeys::PaidKey(key));
        return Stored<T>(typename Stored<T>::Member{}, std::move(key), std::move(memberRule), std::move(memberFallback),
                         declaration);
    }

    std::string pattern;
    std::shared_ptr<const StoredRule> rule;
    T fallback;
    std::shared_ptr<const StoredKeys::Declaration> declaration;
    std::shared_ptr<const StoredKeys::Declaration> paidDeclaration;
};

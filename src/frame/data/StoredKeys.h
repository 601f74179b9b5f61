#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/StoredValues.h"
#include "frame/data/StoredRule.h"

/// Every key of the save, as declared by a Stored or a StoredFamily: what the code and the tests walk to know what
/// the save may hold.
namespace StoredKeys {

struct Declaration {
    /// For a family, its pattern: the key with "{}" where the member's name goes.
    std::string key;
    std::shared_ptr<const StoredRule> rule;
    bool isFamily = false;
    /// The default as the store would hold it: an int, a float or a string. Empty for a default that is only known
    /// when the value is read.
    std::string fallback;
    /// For a family: the keys of its members that have been used in this run, such as "consumable_Heart".
    std::shared_ptr<std::set<std::string, std::less<>>> members;
    /// For a family named by an enumeration: its enumerators, the only names that its members may have.
    std::vector<std::string> names;
    /// Reads the key (or the family's member of that key) through its rule, as the store would hold the result: a
    /// bool or an enumeration as an int, a date as its binary form.
    std::function<StoredValue(const std::string& key)> read;
};

/// The key of a family's member.
std::string MemberKey(std::string_view pattern, std::string_view name);
/// The key beside a timed reward's date that holds the record of what it has paid (PaidPeriods), or the pattern
/// beside a family's.
std::string PaidKey(std::string_view key);

/// In the order of declaration. Each static declaration is here before main() begins.
const std::vector<Declaration>& All();
/// Keys (and patterns) declared more than once, which would share one value under two rules.
std::vector<std::string> Duplicates();
/// The declarations whose key or pattern the key fits: exactly one, for a key that the game may store.
std::vector<const Declaration*> Matching(std::string_view key);
/// The keys that the declarations name: each static key, and the members of families used so far in this run.
std::vector<std::string> KnownKeys();

void Declare(Declaration declaration);

}  // namespace StoredKeys

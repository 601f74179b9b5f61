#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/StoredValues.h"
#include "frame/data/StoredRule.h"

/// Every key of the save, as declared by a Stored or a StoredFamily: what the code and the tests walk to know what
/// the save may hold. No two declarations may share a key, so a second one that would is refused as it is made.
namespace StoredKeys {

/// A family's members known so far, each with the rule of its own table where it has one (null where the family's
/// rule is its own).
using Members = std::map<std::string, std::shared_ptr<const StoredRule>, std::less<>>;

struct Declaration {
    /// For a family, its pattern: the key with "{}" where the member's name goes.
    std::string key;
    std::shared_ptr<const StoredRule> rule;
    bool isFamily = false;
    /// The default as the store would hold it: an int, a float or a string. Empty for a default that is only known
    /// when the value is read.
    std::string fallback;
    /// For a family: the members used or made known in this run, such as "consumable_Heart".
    std::shared_ptr<Members> members;
    /// For a named family, such as one over an enumeration: the only names that its members may have.
    std::vector<std::string> names;
    /// Reads a key of this declaration through the rule given, as the store would hold the result: a bool or an
    /// enumeration as an int, a date as its binary form. What the rule made of the stored value is stored back only
    /// if asked to.
    std::function<StoredValue(const std::string& key, const std::shared_ptr<const StoredRule>& rule, bool storesBack)>
        reader;

    /// The rule that the game reads the key by: for a family's member that has a table of its own, the member's.
    std::shared_ptr<const StoredRule> RuleOf(std::string_view key) const;
    /// As the game reads it, writing nothing: what a check looks at.
    StoredValue Read(const std::string& key) const;
    /// As the game reads it, storing back what the rule made of it.
    StoredValue Use(const std::string& key) const;
};

/// The key of a family's member.
std::string MemberKey(std::string_view pattern, std::string_view name);

/// In the order of declaration. Each static declaration is here before main() begins.
std::vector<const Declaration*> All();
/// The declarations whose key or pattern the key fits: exactly one, for a key that the game may store.
std::vector<const Declaration*> Matching(std::string_view key);
/// The keys that the game may read in this run: each static key, a named family's members, and the members of
/// other families used so far. A member whose table is its own counts once it has been given it.
std::vector<std::string> KnownKeys();

/// Throws std::logic_error, and declares nothing, when another declaration takes a key that this one takes too: the
/// same key, a member of a family, or two families whose patterns or names meet. The declaration lasts as long as
/// the pointer and its copies.
std::shared_ptr<const Declaration> Declare(Declaration declaration);
/// Makes a member of the family known, refusing one that the family does not name or that another declaration
/// takes. Known already, it is left as it is.
void Join(const Declaration& family, const std::string& key);

}  // namespace StoredKeys

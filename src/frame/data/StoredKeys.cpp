#include "frame/data/StoredKeys.h"

#include <algorithm>
#include <stdexcept>

namespace StoredKeys {
namespace {

/// Never destroyed: a key may be let go of by anything that outlives the statics, even at exit.
std::vector<const Declaration*>& Declarations() {
    static auto* declarations = new std::vector<const Declaration*>();
    return *declarations;
}

/// A family named by nothing but its members' names, such as a store's product ids, has only the members given.
bool IsNamedByMembers(const Declaration& declaration) {
    return declaration.isFamily && declaration.key == "{}";
}

/// A family whose members may have any name that fits its pattern.
bool IsOpen(const Declaration& declaration) {
    return declaration.isFamily && !IsNamedByMembers(declaration) && declaration.names.empty();
}

/// Whether the key fits the family's pattern, and its names if it has them.
bool FitsPattern(std::string_view key, const Declaration& family) {
    const std::string_view pattern = family.key;
    const std::size_t hole = pattern.find("{}");
    const std::string_view before = pattern.substr(0, hole), after = pattern.substr(hole + 2);
    if (key.size() <= before.size() + after.size() || !key.starts_with(before) || !key.ends_with(after)) return false;
    const std::string_view name = key.substr(before.size(), key.size() - before.size() - after.size());
    return family.names.empty() || std::ranges::find(family.names, name) != family.names.end();
}

/// Whether the declaration holds the key, or may hold it once its family has the member.
bool Takes(std::string_view key, const Declaration& declaration) {
    if (!declaration.isFamily) return key == declaration.key;
    if (IsNamedByMembers(declaration)) return declaration.members->contains(key);
    return FitsPattern(key, declaration);
}

/// The members that a family is known to have: those that it names, and those that it has been given.
std::vector<std::string> KnownMembers(const Declaration& family) {
    std::vector<std::string> keys;
    for (const std::string& name : family.names) keys.push_back(MemberKey(family.key, name));
    for (const auto& [key, rule] : *family.members) keys.push_back(key);
    return keys;
}

/// Whether some key may belong to both.
bool Meet(const Declaration& one, const Declaration& other) {
    if (!one.isFamily) return Takes(one.key, other);
    if (!other.isFamily) return Takes(other.key, one);
    const auto takesAny = [](const std::vector<std::string>& keys, const Declaration& family) {
        return std::ranges::any_of(keys, [&](const std::string& key) { return Takes(key, family); });
    };
    if (takesAny(KnownMembers(one), other) || takesAny(KnownMembers(other), one)) return true;
    if (!IsOpen(one) || !IsOpen(other)) return false;
    // Two open patterns share a key as soon as the text before each name starts alike and the text after it ends
    // alike: the longer of each, with any name between, fits both.
    const std::string_view first = one.key, second = other.key;
    const std::size_t firstHole = first.find("{}"), secondHole = second.find("{}");
    const std::string_view firstBefore = first.substr(0, firstHole), secondBefore = second.substr(0, secondHole);
    const std::string_view firstAfter = first.substr(firstHole + 2), secondAfter = second.substr(secondHole + 2);
    return (firstBefore.starts_with(secondBefore) || secondBefore.starts_with(firstBefore)) &&
           (firstAfter.ends_with(secondAfter) || secondAfter.ends_with(firstAfter));
}

[[noreturn]] void Refuse(const std::string& what, const std::string& other) {
    throw std::logic_error("the stored key " + what + " is taken already by " + other);
}

}  // namespace

std::shared_ptr<const StoredRule> Declaration::RuleOf(std::string_view member) const {
    if (!isFamily) return rule;
    const auto found = members->find(member);
    return found != members->end() && found->second ? found->second : rule;
}

StoredValue Declaration::Read(const std::string& member) const {
    return reader(member, RuleOf(member), false);
}

StoredValue Declaration::Use(const std::string& member) const {
    return reader(member, RuleOf(member), true);
}

std::string MemberKey(std::string_view pattern, std::string_view name) {
    std::string key(pattern);
    key.replace(key.find("{}"), 2, name);
    return key;
}

std::vector<const Declaration*> All() {
    return Declarations();
}

std::vector<const Declaration*> Matching(std::string_view key) {
    std::vector<const Declaration*> found;
    for (const Declaration* declaration : Declarations()) {
        if (Takes(key, *declaration)) found.push_back(declaration);
    }
    return found;
}

std::vector<std::string> KnownKeys() {
    std::vector<std::string> keys;
    for (const Declaration* declaration : Declarations()) {
        if (!declaration->isFamily) {
            keys.push_back(declaration->key);
            continue;
        }
        for (const std::string& key : KnownMembers(*declaration)) {
            // A member whose table is its own is read by nothing in this run until it has one.
            if (declaration->RuleOf(key)->NeedsTable()) continue;
            if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
        }
    }
    return keys;
}

std::shared_ptr<const Declaration> Declare(Declaration declaration) {
    if (declaration.isFamily && !declaration.members) declaration.members = std::make_shared<Members>();
    for (const Declaration* other : Declarations()) {
        if (Meet(declaration, *other)) Refuse(declaration.key, other->key);
    }
    auto* made = new Declaration(std::move(declaration));
    Declarations().push_back(made);
    return std::shared_ptr<const Declaration>(made, [](const Declaration* gone) {
        std::erase(Declarations(), gone);
        delete gone;
    });
}

void Join(const Declaration& family, const std::string& key) {
    if (family.members->contains(key)) return;
    if (!IsNamedByMembers(family) && !FitsPattern(key, family)) {
        throw std::logic_error("the stored key " + key + " is no member that " + family.key + " names");
    }
    for (const Declaration* other : Declarations()) {
        if (other != &family && Takes(key, *other)) Refuse(key, other->key);
    }
    family.members->emplace(key, nullptr);
}

}  // namespace StoredKeys

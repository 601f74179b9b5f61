#include "frame/data/StoredKeys.h"

#include <algorithm>

namespace StoredKeys {
namespace {

std::vector<Declaration>& Declarations() {
    static std::vector<Declaration> declarations;
    return declarations;
}

bool Fits(std::string_view key, const Declaration& declaration) {
    if (!declaration.isFamily) return key == declaration.key;
    const std::string_view pattern = declaration.key;
    // A family named by nothing but the member's name, such as a store's product ids, knows only the members used.
    if (pattern == "{}") return declaration.members->contains(key);
    const std::size_t hole = pattern.find("{}");
    const std::string_view before = pattern.substr(0, hole), after = pattern.substr(hole + 2);
    if (key.size() <= before.size() + after.size() || !key.starts_with(before) || !key.ends_with(after)) return false;
    const std::string_view name = key.substr(before.size(), key.size() - before.size() - after.size());
    return declaration.names.empty() || std::ranges::find(declaration.names, name) != declaration.names.end();
}

}  // namespace

std::string MemberKey(std::string_view pattern, std::string_view name) {
    std::string key(pattern);
    key.replace(key.find("{}"), 2, name);
    return key;
}

std::string PaidKey(std::string_view key) {
    return "paid_" + std::string(key);
}

const std::vector<Declaration>& All() {
    return Declarations();
}

std::vector<std::string> Duplicates() {
    std::vector<std::string> twice;
    const std::vector<Declaration>& all = Declarations();
    for (auto one = all.begin(); one != all.end(); ++one) {
        for (auto other = std::next(one); other != all.end(); ++other) {
            // A key that a family also takes counts as twice, as does a family that a shorter one takes in.
            const bool isSame = one->key == other->key ||
                                (one->isFamily && !other->isFamily && Fits(other->key, *one)) ||
                                (other->isFamily && !one->isFamily && Fits(one->key, *other));
            if (isSame) twice.push_back(one->key + " and " + other->key);
        }
    }
    return twice;
}

std::vector<const Declaration*> Matching(std::string_view key) {
    std::vector<const Declaration*> found;
    for (const Declaration& declaration : Declarations()) {
        if (Fits(key, declaration)) found.push_back(&declaration);
    }
    return found;
}

std::vector<std::string> KnownKeys() {
    std::vector<std::string> keys;
    for (const Declaration& declaration : Declarations()) {
        if (declaration.isFamily) {
            for (const std::string& name : declaration.names) keys.push_back(MemberKey(declaration.key, name));
            for (const std::string& key : *declaration.members) {
                if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
            }
        } else {
            keys.push_back(declaration.key);
        }
    }
    return keys;
}

void Declare(Declaration declaration) {
    Declarations().push_back(std::move(declaration));
}

}  // namespace StoredKeys

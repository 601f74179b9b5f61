#pragma once

#include <optional>
#include <string>

#include "frame/data/StoredKeys.h"

/// What is wrong with a value as its key's declaration reads it, by the promise of the rule: nothing if it holds.
std::optional<std::string> Breach(const StoredRule& rule, const StoredValue& read);

/// Every declared key that the store holds, read as the game reads it and by the rule that the game applies, writing
/// nothing: the first breach of its rule, or of the rule that each stored key belongs to exactly one declaration.
std::optional<std::string> FirstBreach(const StoredValues& stored);

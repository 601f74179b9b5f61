#pragma once

#include <string>

#include "engine/core/Node.h"

/// Parses YAML into the tree that the game reads. `file` is what errors name. Throws DataError, also for a repeated
/// key.
Node ParseYaml(const std::string& text, std::string_view file = "inline");

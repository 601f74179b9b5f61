#pragma once

#include <string>

/// Tells analytics what has struck the penguin down on the current stage.
void ReportDeath(std::string deathType);

#pragma once

#include <string_view>

#include "editor/source/StageSketch.h"

/// Reads the text of a stage, as docs/content/stages.md describes it, into a dressed sketch. `name` seeds the dressing
/// and goes into errors. Throws DataError.
StageSketch ReadStageSource(std::string_view text, std::string_view name);

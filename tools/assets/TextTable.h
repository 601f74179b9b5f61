#pragma once

#include <string>

#include "Pipeline.h"

/// Joins "key,text" files into the game's one table, leaving out blank lines and "#" comments. Throws DataError
/// for a key given twice, a key without a text, and a bare comma, at which the game would cut the text short.
std::string JoinTextTables(const Paths& files);

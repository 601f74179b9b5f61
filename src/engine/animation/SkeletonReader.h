#pragma once

#include "engine/animation/SkeletonData.h"

struct Node;

/// Reads a skeleton file, loading those that it extends or nests. Throws DataError at the first thing that is
/// malformed or refers to nothing.
SkeletonData ReadSkeleton(std::string name, const Node& file);

#pragma once

#include <string>

#include "engine/core/Describe.h"

/// One of the resolutions in which an atlas exists.
struct tmPlatform {
    std::string name;
    std::string postfix;  ///< Ends the names of its files and links.
    float scale = 1;
    std::string guid;

    bool operator==(const tmPlatform& other) const { return guid == other.guid; }

    RECORD(tmPlatform, name, postfix, scale, guid)
};

#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Node.h"

/// The ids by which data links to other assets. An id follows from the asset's path, so nobody has to keep any: data
/// says "guid:sound/effects/lick", and the baked tree holds the 32 digits.
class Guids final {
public:
    /// `source` lies under data/, `baked` under the output folder.
    void Add(const std::filesystem::path& source, const std::filesystem::path& baked);

    /// The text of the "guids" file: each line is an id, then at once the asset's path.
    std::string MapFile() const;
    /// Throws DataError for a link to nothing.
    void ResolveLinks(Node& tree) const;

private:
    std::map<std::string, std::filesystem::path> bakedByName;
};

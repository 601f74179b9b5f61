#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Turns the sources under data/ into the files that the game loads. docs/content/pictures.md lists what goes where.
struct AssetBuild {
    struct Report {
        int stepsRun = 0;
        std::vector<std::string> errors;
    };

    std::filesystem::path data;
    std::filesystem::path output;  ///< Gets Resources/ and StreamingAssets/; anything else in it is deleted.
    std::filesystem::path cache;   ///< Keeps rendered sheets and the record of the last run.
    std::string toolVersion;

    /// Does only what changed since the last run.
    Report Run() const;
};

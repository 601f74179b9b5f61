#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

using Paths = std::vector<std::filesystem::path>;

/// One unit of the asset build: makes some files out of others.
struct Step {
    std::string name;  ///< Unique, and the same from run to run.
    Paths inputs;
    std::function<Paths()> run;  ///< Returns the files that it wrote. Runs beside other steps.
    std::string settings = {};   ///< Whatever else the result depends on.
};

/// Runs steps on all cores, skipping those whose inputs and outputs are as the last run left them.
class Pipeline final {
public:
    /// `ledger` remembers the last run. A different `toolVersion` makes every step run again.
    Pipeline(std::filesystem::path ledger, std::string toolVersion);

    /// Returns when all have finished. A step that throws adds to Errors() and will run again next time.
    void Run(const std::vector<Step>& steps);
    /// Deletes the files below `folder` that no step of this run accounts for.
    void RemoveStale(const std::filesystem::path& folder) const;
    void SaveLedger() const;

    int StepsRun() const { return stepsRun; }
    const std::vector<std::string>& Errors() const { return errors; }

private:
    struct Record {
        std::size_t fingerprint = 0;
        Paths outputs;
    };

    std::size_t Fingerprint(const Step& step) const;
    bool IsUpToDate(const Step& step, std::size_t fingerprint) const;

    std::filesystem::path ledger;
    std::string toolVersion;
    std::map<std::string, Record> previous;
    std::map<std::string, Record> current;
    std::vector<std::string> errors;
    int stepsRun = 0;
};

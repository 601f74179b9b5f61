/*
 * Runs one asset build from the command line. It exits with 2 for wrong usage, 1 if a step or the
 * build itself failed, and 0 otherwise.
 */
#include <chrono>

#include <fmt/format.h>

#include "AssetBuild.h"
#include "Files.h"

int main(int argc, char** argv) try {
    if (argc != 4) {
        fmt::print(stderr, "Usage: floefling-bake DATA_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    // The hash of the running executable serves as the version, so a rebuilt tool counts as a
    // different one.
    const std::string version = std::to_string(std::hash<std::string>{}(Files::Read("/proc/self/exe")));
    const AssetBuild::Report report = AssetBuild{argv[1], argv[2], argv[3], version}.Run();
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    if (report.stepsRun > 0) fmt::print("Baked {} assets in {:.1f} s\n", report.stepsRun, time.count());
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}

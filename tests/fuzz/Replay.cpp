// Plays a fuzzer's samples once each, without the fuzzing engine: the test that keeps them passing in every build.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Called only by the fuzzers' own mutators, which a replay never runs.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t*, std::size_t size, std::size_t) {
    return size;
}

// replay-NAME FILE|FOLDER...: every file named, and every file in a folder named.
int main(int argc, char** argv) {
    std::vector<std::filesystem::path> samples;
    for (int i = 1; i < argc; ++i) {
        if (!std::filesystem::is_directory(argv[i])) {
            samples.emplace_back(argv[i]);
            continue;
        }
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) found.push_back(entry.path());
        std::ranges::sort(found);
        samples.insert(samples.end(), found.begin(), found.end());
    }
    if (samples.empty()) {
        fmt::print(stderr, "No samples to play\n");
        return EXIT_FAILURE;
    }
    for (const std::filesystem::path& sample : samples) {
        std::ifstream stream(sample, std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(stream), {});
        if (!stream.is_open() || stream.bad()) {
            fmt::print(stderr, "Cannot read {}\n", sample.string());
            return EXIT_FAILURE;
        }
        fmt::print("{} ({} bytes)\n", sample.string(), bytes.size());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    fmt::print("{} samples played\n", samples.size());
    return EXIT_SUCCESS;
}

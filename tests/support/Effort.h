#pragma once

#include <cstdint>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

/// Figures of the work that this process has done so far. Unlike the time on the clock, the machine's load leaves them
/// alone, so a test can hold the game to them.
namespace Effort {

/// Processor seconds, of every thread of this process.
inline double ProcessorSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

/// Bytes that this process has read, from files, pipes and sockets.
inline std::uint64_t BytesRead() {
    std::ifstream counters("/proc/self/io");
    std::string name;
    std::uint64_t value = 0;
    while (counters >> name >> value) {
        if (name == "rchar:") return value;
    }
    throw std::runtime_error("/proc/self/io does not count the bytes read");
}

}  // namespace Effort

/*
 * Takes each figure afresh from the system's clocks and from the text files under /proc/self, and
 * converts it to the unit that the header promises.
 */
#include "bench/Gauges.h"

#include <ctime>
#include <fstream>

#include <unistd.h>

namespace {

double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MemoryStatus(std::string_view label) {
    std::ifstream status("/proc/self/status");
    // Stops right behind the label, so the next word is its number. An absent label leaves the
    // stream failed and the answer at 0.
    for (std::string word; status >> word && word != label;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

}  // namespace

double Gauges::WallTime() {
    return Read(CLOCK_BOOTTIME);
}

double Gauges::ThreadTime() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

double Gauges::ProcessTime() {
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}

double Gauges::Age() {
    constexpr int StartTimeField = 22;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i < StartTimeField; ++i) stat >> field;
    // Field 22 counts clock ticks since boot: at 100 ticks a second, 12345 becomes 123450 ms.
    // WallTime has to stay on the boot clock for the difference to mean anything.
    return WallTime() - std::stod(field) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Gauges::ResidentMemory() {
    return MemoryStatus("VmRSS:");
}

double Gauges::PeakMemory() {
    return MemoryStatus("VmHWM:");
}

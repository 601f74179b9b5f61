#include "engine/host/Memory.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <new>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include "engine/core/Log.h"
#include "engine/host/ErrorBox.h"

namespace {

/// About what a frame's largest texture or a thread's arena takes.
constexpr std::size_t ProbeBytes = std::size_t(64) << 20;

/// The tighter of the limits on the address space and on data, in MiB; none if neither is set.
std::optional<rlim_t> LimitMib() {
    std::optional<rlim_t> tightest;
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) continue;
        tightest = std::min(tightest.value_or(limit.rlim_cur), limit.rlim_cur);
    }
    if (tightest) *tightest >>= 20;
    return tightest;
}

/// The most address space that the game has taken at once, in bytes.
std::size_t PeakAddressSpace() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmPeak:")) return std::stoull(line.substr(7)) << 10;
    }
    return 0;
}

}  // namespace

bool Memory::IsShort() {
    // A mapping rather than malloc, which a compiler may leave out when nothing is written into it.
    void* probe = mmap(nullptr, ProbeBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (probe == MAP_FAILED) return true;
    munmap(probe, ProbeBytes);
    // What failed may have been let go of on the way here, as the threads of a library that could not start are.
    rlimit limit{};
    return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
           PeakAddressSpace() + ProbeBytes >= limit.rlim_cur;
}

bool Memory::HasRoomFor(std::size_t bytes) {
    // Address space alone, which no page of memory is set aside for.
    void* probe = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (probe == MAP_FAILED) return false;
    munmap(probe, bytes);
    return true;
}

std::string Memory::RanOutMessage() {
    const std::optional<rlim_t> limit = LimitMib();
    return fmt::format(
        "The game has run out of memory{}. Close other programs{}, and start the game again.",
        limit ? fmt::format(" within the limit set for it ({} MiB)", *limit) : "",
        limit ? " or raise the limit (ulimit -v and ulimit -d; the game reserves far more than it uses)" : "");
}

std::string Memory::Explain(const std::exception& error) {
    if (!dynamic_cast<const std::bad_alloc*>(&error) && !IsShort()) return error.what();
    Log::Error("Memory ran out: {}", error.what());
    return RanOutMessage();
}

namespace {

std::function<void()> lastSave;
std::thread::id savingThread;

void TryLastSave() {
    if (!lastSave || std::this_thread::get_id() != savingThread) return;
    try {
        lastSave();
    } catch (...) {
    }
}

}  // namespace

void Memory::EndCleanlyWhenItRunsOut(std::function<void()> initialLastSave) {
    lastSave = std::move(initialLastSave);
    savingThread = std::this_thread::get_id();
    static const std::terminate_handler usual = std::get_terminate();
    std::set_terminate([] {
        if (const std::exception_ptr thrown = std::current_exception()) {
            try {
                std::rethrow_exception(thrown);
            } catch (const std::exception& error) {
                if (dynamic_cast<const std::bad_alloc*>(&error) || IsShort()) {
                    // Before the box, which the player may never close.
                    TryLastSave();
                    const std::string message = Explain(error);
                    Log::Error("{}", message);
                    ShowErrorBox(message, EXIT_FAILURE);
                    std::_Exit(EXIT_FAILURE);
                }
            } catch (...) {
            }
        }
        usual();
    });
}

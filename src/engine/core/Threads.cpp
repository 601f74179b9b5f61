#include "engine/core/Threads.h"

#include <atomic>
#include <new>

#include <pthread.h>
#include <sys/mman.h>

#include "engine/core/Log.h"

namespace {

/// Static objects are made on the main thread, before main() runs.
const std::thread::id mainThread = std::this_thread::get_id();

/// Whether the player has been told since a thread last started: under a limit that holds for long, every autosave and
/// every frame with pictures to read would say it again.
std::atomic<bool> isTold = false;

/// Whether a thread's stack could be had now. The system says EAGAIN both when it will give no more threads and when
/// there is no room for a stack, and only the first is a refusal: the second is memory that has run out.
bool HasRoomForAStack() {
    pthread_attr_t attributes;
    std::size_t size = std::size_t(8) << 20;
    if (pthread_attr_init(&attributes) == 0) {
        pthread_attr_getstacksize(&attributes, &size);
        pthread_attr_destroy(&attributes);
    }
    void* stack = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED) return false;
    munmap(stack, size);
    return true;
}

}  // namespace

void Threads::Detail::Started() {
    isTold = false;
}

void Threads::Detail::Refused(const std::system_error& error, std::string_view purpose) {
    if (error.code() != std::errc::resource_unavailable_try_again) throw;
    if (!HasRoomForAStack()) throw std::bad_alloc();
    if (std::this_thread::get_id() != mainThread || isTold.exchange(true)) return;
    Log::Warning(
        "The system will not give the game another thread, for {} ({}): until it does, the game does such work where "
        "it stands, and may be slower. Close some programs, or raise the limit on processes (ulimit -u).",
        purpose, error.code().message());
}

#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <type_traits>

/// The one way the game starts a thread of its own. The system may refuse one at any moment of play (EAGAIN, as under
/// a limit on processes, `ulimit -u`), and what the game gives a thread is work that it can also do where it stands, a
/// little later or a little slower: so a refusal is never an error. It is logged once, from the main thread, which owns
/// the log, until a thread can be had again.
namespace Threads {

namespace Detail {
void Started();
/// Rethrows anything but a refusal.
void Refused(const std::system_error& error, std::string_view purpose);
}  // namespace Detail

/// `work` on a thread of its own, or nothing if the system will not give one now; then `work` is still the caller's
/// to do. `purpose` says what the thread is for, as the log names it: "the autosave".
template <class Work>
std::optional<std::jthread> Start(std::string_view purpose, Work& work) {
    try {
        std::jthread thread(work);
        Detail::Started();
        return thread;
    } catch (const std::system_error& error) {
        Detail::Refused(error, purpose);
        return std::nullopt;
    }
}

/// As `std::async` on a thread of its own; where none can be had, its result is made by the first `get` or `wait`
/// instead, on the thread that asks, and `wait_for` says `std::future_status::deferred`.
template <class Function>
std::future<std::invoke_result_t<std::decay_t<Function>&>> Async(std::string_view purpose, Function&& function) {
    // Held apart from the thread, so that a thread that fails to start takes nothing of it.
    const auto held = std::make_shared<std::decay_t<Function>>(std::forward<Function>(function));
    const auto run = [held] { return (*held)(); };
    try {
        auto result = std::async(std::launch::async, run);
        Detail::Started();
        return result;
    } catch (const std::system_error& error) {
        Detail::Refused(error, purpose);
        return std::async(std::launch::deferred, run);
    }
}

}  // namespace Threads

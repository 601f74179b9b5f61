#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/DateTime.h"

/// The machine's own clock, set as a person sets the phone's: through libfaketime, which the process must have been
/// started under, reading its time as seconds since the epoch (FAKETIME_FMT=%s) from FAKETIME_TIMESTAMP_FILE afresh
/// at every reading (FAKETIME_NO_CACHE=1), with the monotonic clock left alone (FAKETIME_DONT_FAKE_MONOTONIC=1).
/// The clock stands still between settings, so that a run on it is repeated to the tick.
class MachineClock final {
public:
    /// What the process needs in its environment, which the library reads as it is loaded: a command line's
    /// assignments, for a message.
    static std::string Environment(const std::filesystem::path& library, const std::filesystem::path& file) {
        return fmt::format(
            "LD_PRELOAD={} FAKETIME_TIMESTAMP_FILE={} FAKETIME_FMT=%s FAKETIME_NO_CACHE=1 "
            "FAKETIME_DONT_FAKE_MONOTONIC=1",
            library.string(), file.string());
    }

    /// Sets the variables that the library reads (see above), for a process started from here.
    static void Prepare(const std::filesystem::path& library, const std::filesystem::path& file) {
        const std::string preload = std::getenv("LD_PRELOAD") ? std::string(std::getenv("LD_PRELOAD")) : "";
        setenv("LD_PRELOAD", preload.empty() ? library.c_str() : (library.string() + ":" + preload).c_str(), 1);
        setenv("FAKETIME_TIMESTAMP_FILE", file.c_str(), 1);
        setenv("FAKETIME_FMT", "%s", 1);
        setenv("FAKETIME_NO_CACHE", "1", 1);
        setenv("FAKETIME_DONT_FAKE_MONOTONIC", "1", 1);
        unsetenv("FAKETIME");  // It would win over the file.
    }

    /// Whether this process runs on a clock that can be set: the environment is there and the library answers.
    static bool IsSettable() {
        const char* file = std::getenv("FAKETIME_TIMESTAMP_FILE");
        const char* format = std::getenv("FAKETIME_FMT");
        if (!file || !format || std::string_view(format) != "%s" || std::getenv("FAKETIME")) return false;
        // A moment that the real clock will not show: the library took it if the clock now does.
        const DateTime probe = DateTime::Of({2001, 2, 3, 4, 5, 6}, DateTimeKind::Utc);
        Write(probe);
        return DeviceClock().UtcNow() == probe;  // The machine's, whichever clock the device has now.
    }

    /// Throws, saying what is missing, if the clock cannot be set.
    static void Require() {
        if (!IsSettable())
            throw std::runtime_error("The machine's clock can be set only under libfaketime, started with " +
                                     Environment("libfaketime.so.1", "FILE"));
    }

    /// The machine's clock shows this UTC from now on, until it is set again.
    static void Set(DateTime utc) { Write(utc.ToUniversalTime()); }

    /// The machine's zone changes its clocks, or the device travels: TZ names the zone from now on.
    static void SetZone(const std::string& zone) {
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    /// The rule that TZ takes for a fixed offset, whose sign counts the other way: "<+0545>-05:45" is UTC+5:45.
    static std::string FixedZone(TimeSpan offset) {
        const std::int64_t minutes = offset.ticks / (60 * TimeSpan::TicksPerSecond);
        const std::int64_t whole = minutes < 0 ? -minutes : minutes;
        const char east = minutes < 0 ? '-' : '+';
        const char west = minutes < 0 ? '+' : '-';
        return fmt::format("<{}{:02}{:02}>{}{:02}:{:02}", east, whole / 60, whole % 60, west, whole / 60, whole % 60);
    }

private:
    static void Write(DateTime utc) {
        const TimeSpan sinceEpoch = utc - DateTime::UnixEpoch();
        const std::int64_t ticks = sinceEpoch.ticks;
        const std::int64_t seconds = ticks >= 0 ? ticks / TimeSpan::TicksPerSecond
                                                : -((-ticks + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond);
        const std::string text = fmt::format("{}.{:07}\n", seconds, ticks - seconds * TimeSpan::TicksPerSecond);
        // Written over in place by one write, which a read of the library from any thread sees whole or not at all;
        // the length changes only where the count of digits does. Renaming a new file would cost a hundred times more,
        // at every frame.
        static const int file = [] {
            const int opened = open(std::getenv("FAKETIME_TIMESTAMP_FILE"), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (opened < 0)
                throw std::runtime_error("cannot write the machine's clock: " + std::string(strerror(errno)));
            return opened;
        }();
        static std::size_t length = 0;
        if (pwrite(file, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()) ||
            (text.size() != length && ftruncate(file, static_cast<off_t>(text.size())) != 0))
            throw std::runtime_error("cannot write the machine's clock: " + std::string(strerror(errno)));
        length = text.size();
    }
};

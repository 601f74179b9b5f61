#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

/// Puts the machine's own clock in the zone that TZ names, read from the system's zone data, for as long as it exists,
/// so that a test plays the clock that ships rather than one of its own.
class MachineZone final {
public:
    explicit MachineZone(const std::string& zone) {
        if (const char* old = std::getenv("TZ")) previous = old;
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    MachineZone(const MachineZone&) = delete;
    ~MachineZone() {
        if (previous)
            setenv("TZ", previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous;
};

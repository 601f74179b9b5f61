/*
 * Describes the machine to the game. The hardware figures come from sysfs, /proc, sysconf and the
 * standard library, and a "device." setting overrides each of them. UniqueIdentifier looks in the
 * settings first, then in the kept file "device-id", and makes a random identifier last; what it
 * finds or makes goes back into the settings for later calls.
 */
#include "engine/host/Device.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <thread>

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/UserSettings.h"
#include "engine/storage/Door.h"

namespace {

constexpr int GuessedMhz = 2000;
constexpr std::size_t LongestIdentifier = 64;

std::string MakeIdentifier() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

uint64_t PagesToBytes(long pages) {
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

/// Ours are 32 hexadecimal digits; whatever else is there did not come from us, and is not sent anywhere.
bool IsIdentifier(std::string_view text) {
    return !text.empty() && text.size() <= LongestIdentifier &&
           std::ranges::all_of(text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; });
}

std::string LoadOrMakeIdentifier() {
    // With no user folder there is nowhere to keep one, so each call makes another.
    if (Application::UserFolder().empty()) return MakeIdentifier();
    KeptFile file(Application::UserFiles(), "device-id", true, LongestIdentifier);
    const KeptFile::Outcome outcome = file.Load(IsIdentifier);
    if (file.Text()) {
        // A text rescued from the previous or the unfinished copy is saved anew. Save gives true
        // on failure.
        const bool isFromCopy =
            outcome == KeptFile::Outcome::FromPrevious || outcome == KeptFile::Outcome::FromUnfinished;
        if (isFromCopy && file.Save(*file.Text())) {
            Log::Warning("Cannot write {}", file.In().PathOf(file.Name()));
        }
        return *file.Text();
    }
    const std::string id = MakeIdentifier();
    // Failing to store it costs only a warning: the new identifier is returned all the same.
    if (file.IsWritable() && file.Save(id)) Log::Warning("Cannot write {}", file.In().PathOf(file.Name()));
    return id;
}

}  // namespace

int Device::ProcessorMhz() {
    // Stays 0 where the file cannot be read, and the guess applies; 3600000 kHz gives 3600.
    int kilohertz = 0;
    std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz;
    return UserSettings::GetInt("device.processorMhz", kilohertz > 0 ? kilohertz / 1000 : GuessedMhz);
}

int Device::ProcessorCount() {
    return UserSettings::GetInt("device.processorCount", static_cast<int>(std::thread::hardware_concurrency()));
}

int Device::MemoryMb() {
    return UserSettings::GetInt("device.memoryMb", static_cast<int>(PagesToBytes(sysconf(_SC_PHYS_PAGES)) >> 20));
}

uint64_t Device::ResidentMemory() {
    // Widened before the shift, so that a pin of 4096 gives 4294967296 bytes instead of
    // overflowing an int.
    if (const int pinned = UserSettings::GetInt("device.residentMb", 0); pinned > 0) return uint64_t(pinned) << 20;
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return PagesToBytes(resident);
}

std::string Device::KernelRelease() {
    utsname system{};
    uname(&system);
    return system.release;
}

std::string Device::UniqueIdentifier() {
    // One given in the settings is sent to servers as ours are, so it is held to their rule.
    const std::string given = UserSettings::GetString("device.id");
    if (!given.empty() && !IsIdentifier(given)) {
        Door::Tell(
            fmt::format("The setting \"device.id\" in {} is not used: an identifier is at most {} letters, "
                        "digits and '-'.",
                        Application::UserFiles().PathOf("settings.json"), LongestIdentifier));
    }
    // An empty text fails IsIdentifier too, so a missing setting and a refused one are both
    // replaced.
    if (!IsIdentifier(given)) UserSettings::Set("device.id", LoadOrMakeIdentifier());
    return UserSettings::GetString("device.id");
}

void Device::RequestAdvertisingIdentifier(Callback<const AdvertisingIdentifier&> onAnswer) {
    // The answer comes from a later BeginFrame, never within this call. The setting is read only
    // then, and the struct lives just until onAnswer returns.
    Application::Post([onAnswer = std::move(onAnswer)] {
        const std::string id = UserSettings::GetString("device.advertisingId");
        onAnswer({id, !id.empty(), ""});
    });
}

#include "engine/host/Device.h"

#include <fstream>
#include <random>
#include <thread>

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/UserSettings.h"
#include "engine/storage/AtomicFile.h"

namespace {

constexpr int GuessedMhz = 2000;

uint64_t PagesToBytes(long pages) {
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

std::string LoadOrMakeIdentifier() {
    const std::filesystem::path file = Application::UserFolder() / "device-id";
    const bool hasFolder = !Application::UserFolder().empty();
    if (const auto stored = AtomicFile::Read(file); hasFolder && stored && !stored->empty()) return *stored;

    std::random_device random;
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    if (hasFolder && AtomicFile::Write(file, id)) Log::Warning("Cannot write {}", file.string());
    return id;
}

}  // namespace

int Device::ProcessorMhz() {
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
    if (UserSettings::GetString("device.id").empty()) UserSettings::Set("device.id", LoadOrMakeIdentifier());
    return UserSettings::GetString("device.id");
}

void Device::RequestAdvertisingIdentifier(Callback<const AdvertisingIdentifier&> onAnswer) {
    Application::Post([onAnswer = std::move(onAnswer)] {
        const std::string id = UserSettings::GetString("device.advertisingId");
        onAnswer({id, !id.empty(), ""});
    });
}

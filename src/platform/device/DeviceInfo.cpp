/*
 * Sorts the machine into one of two performance classes by three hardware limits, and passes on
 * the Android release and the device's identifier. Nothing is kept here between calls.
 */
#include "platform/device/DeviceInfo.h"

#include "engine/host/Device.h"
#include "engine/host/JavaClass.h"

namespace {

constexpr int LIMIT_PROCESSOR_MHZ = 1400;
constexpr int LIMIT_RAM_MB = 1000;
constexpr int LIMIT_PROCESSOR_CORES = 4;

/// What the machine does not tell reads as 0, and is not held against it.
bool FallsShort(int value, int limit) {
    // A value equal to its limit passes: against 1000 MB, 999 falls short, while 1000 and 0 do
    // not.
    return value > 0 && value < limit;
}

}  // namespace

DeviceInfo::PerformanceClass DeviceInfo::CurrentClass() {
    // One shortfall is enough: 1300 MHz gives TooLow however much memory there is.
    const bool isTooLow = FallsShort(Device::ProcessorMhz(), LIMIT_PROCESSOR_MHZ) ||
                          FallsShort(Device::MemoryMb(), LIMIT_RAM_MB) ||
                          FallsShort(Device::ProcessorCount(), LIMIT_PROCESSOR_CORES);
    return isTooLow ? PerformanceClass::TooLow : PerformanceClass::High;
}

std::string DeviceInfo::OperationSystemVersion() {
    return JavaClass("android.os.Build$VERSION").GetStatic<std::string>("RELEASE");
}

std::string DeviceInfo::UUID() {
    return Device::UniqueIdentifier();
}

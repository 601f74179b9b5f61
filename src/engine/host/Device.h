#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Callback.h"

struct AdvertisingIdentifier {
    std::string id;
    bool isTrackingEnabled = false;
    std::string error;
};

/// Facts about the machine. The user's settings override them: "device.processorMhz", "device.processorCount",
/// "device.memoryMb", "device.residentMb", "device.id" and "device.advertisingId".
class Device final {
public:
    /// The highest frequency, not the current one. Where the system does not tell, a comfortable guess.
    static int ProcessorMhz();
    static int ProcessorCount();
    static int MemoryMb();
    /// Bytes of memory that the game occupies now.
    static uint64_t ResidentMemory();
    static std::string KernelRelease();

    /// Random, made on first use and kept in the user folder: it tells nothing about the machine.
    static std::string UniqueIdentifier();
    /// Answers in the next frame. A desktop has none, so it is empty, with tracking off, unless the user sets one.
    static void RequestAdvertisingIdentifier(Callback<const AdvertisingIdentifier&> onAnswer);
};

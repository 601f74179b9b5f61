#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/SilentAudioOutput.h"

/// Plays a mixer on the computer's sound device. The device draws on its own thread, so a slow frame is not heard.
/// With no device, or once it is unplugged, the mixer runs on in silence.
class DeviceAudioOutput final : public AudioOutput {
public:
    explicit DeviceAudioOutput(Mixer& mixer);
    DeviceAudioOutput(const DeviceAudioOutput&) = delete;
    DeviceAudioOutput& operator=(const DeviceAudioOutput&) = delete;
    ~DeviceAudioOutput() override;

    bool HasDevice() const;

    void Advance(double seconds) override;
    void SetSuspended(bool isSuspended) override;

private:
    SilentAudioOutput fallback;
    bool hasDriver = false;
    std::uint32_t device = 0;
};

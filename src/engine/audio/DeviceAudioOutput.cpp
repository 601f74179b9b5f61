/*
 * Opens the default sound device through SDL, which then pulls frames from the mixer by a
 * callback. While no device is running, Advance lets the silent fallback move the mixer on
 * instead, so voices still progress and end.
 */
#include "engine/audio/DeviceAudioOutput.h"

#include <SDL.h>
#include <fcntl.h>

#include "engine/storage/FileDescriptor.h"

namespace {

constexpr Uint16 BufferFrames = 1024;  // 23 ms.

/// Discards the error stream while it lives. The system's sound libraries complain at length of each device that they
/// do not find, and having none is no fault.
class Hush final {
public:
    Hush() {
        const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (nowhere && original) dup2(nowhere.Get(), STDERR_FILENO);
    }
    ~Hush() {
        if (original) dup2(original.Get(), STDERR_FILENO);
    }

private:
    // Initialised before the constructor's body runs, so it refers to the real error stream. If
    // duplicating failed, the stream is left alone.
    FileDescriptor original{dup(STDERR_FILENO)};
};

// SDL calls this on its audio thread. The cast relies on a StereoFrame being laid out as two
// interleaved floats, left then right.
void FillBuffer(void* mixer, Uint8* buffer, int byteCount) {
    static_assert(sizeof(StereoFrame) == 2 * sizeof(float));
    static_cast<Mixer*>(mixer)->Mix(
        {reinterpret_cast<StereoFrame*>(buffer), static_cast<std::size_t>(byteCount) / sizeof(StereoFrame)});
}

}  // namespace

DeviceAudioOutput::DeviceAudioOutput(Mixer& mixer) : fallback(mixer) {
    const Hush hush;
    hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver) return;

    SDL_AudioSpec format{};
    format.freq = Mixer::SampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = BufferFrames;
    format.callback = FillBuffer;
    format.userdata = &mixer;
    // Passing 0 as the allowed changes makes SDL convert for the hardware, so the callback gets
    // exactly this format.
    device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens devices paused; the callback starts with this call.
    if (device != 0) SDL_PauseAudioDevice(device, 0);
}

DeviceAudioOutput::~DeviceAudioOutput() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool DeviceAudioOutput::HasDevice() const {
    // A paused device still counts, so the fallback does not advance the mixer during a
    // suspension.
    return device != 0 && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED;
}

void DeviceAudioOutput::Advance(double seconds) {
    if (!HasDevice()) fallback.Advance(seconds);
}

void DeviceAudioOutput::SetSuspended(bool isSuspended) {
    // The fallback is told even while a device plays, so that it is in the right state should it
    // have to take over.
    fallback.SetSuspended(isSuspended);
    if (device != 0) SDL_PauseAudioDevice(device, isSuspended);
}

#pragma once

#include "engine/audio/Mixer.h"

class SilentAudioOutput;

/// The game's one mixer and where it is heard. Until OpenDevice it runs in silence, on the frames' real time.
/// While the game is in the background every sound stands still.
class Audio {
public:
    static Mixer& GetMixer();

    /// Without a sound device the silence just goes on.
    static void OpenDevice();
    /// Back to silence. The result lasts until the output is next changed, and can record what would be heard.
    static SilentAudioOutput& UseSilence();
};

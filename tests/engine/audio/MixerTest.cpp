/*
 * Checks the mixer by rendering exact numbers of frames and comparing them with levels worked out
 * by hand, then its clips and the two outputs that drive it. Steady clips at 0.5 show gain, delay
 * and seams as plain numbers, and a recording of two tones shows pitch, channels and decoding. A
 * voice is finished once IsAlive turns false.
 */
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/DeviceAudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SilentAudioOutput.h"

namespace {

using Decoding = AudioClip::Decoding;
constexpr int Rate = Mixer::SampleRate;

/// Half a second at 22,050 Hz: 440 Hz on the left, 880 Hz on the right.
std::string TwoTones() {
    std::ifstream file(std::filesystem::path(TEST_SOURCE_DIR) / "engine/audio/two_tones.ogg", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// A steady level of 0.5.
std::shared_ptr<AudioClip> Level(int frameCount) {
    return AudioClip::FromSamples("level", std::vector<std::int16_t>(frameCount, 16384), 1, Rate);
}

std::vector<StereoFrame> Mix(Mixer& mixer, int frameCount) {
    std::vector<StereoFrame> output(frameCount);
    mixer.Mix(output);
    return output;
}

// Counts the crossings from negative to non-negative, one for each cycle. In a quarter of a second
// each stands for 4 Hz, so the 5 Hz allowed below is about one crossing.
float Frequency(const std::vector<StereoFrame>& signal, float StereoFrame::*side) {
    int rises = 0;
    for (std::size_t i = 1; i < signal.size(); ++i) rises += signal[i - 1].*side < 0 && signal[i].*side >= 0;
    return static_cast<float>(rises) * Rate / static_cast<float>(signal.size());
}

TEST(Mixer, VolumeAndPanSetEachSide) {
    // Pan turns down only the side it moves away from: at 0.5 the left halves and the right stays.
    // Volume and pan both stop at 1, and a volume that is not a number is silence.
    const std::pair<VoiceSettings, StereoFrame> cases[] = {
        {{}, {0.5f, 0.5f}},
        {{.volume = 0.5f, .pan = -1}, {0.25f, 0}},
        {{.pan = 0.5f}, {0.25f, 0.5f}},
        {{.volume = 9, .pan = 9}, {0, 0.5f}},
        {{.volume = NAN}, {0, 0}},
    };
    for (const auto& [settings, expected] : cases) {
        Mixer mixer;
        mixer.Start(Level(10), settings);
        EXPECT_EQ(Mix(mixer, 1)[0], expected) << "volume " << settings.volume << ", pan " << settings.pan;
    }
}

TEST(Mixer, VolumeChangesGlideAndLoudSumsDoNotClip) {
    Mixer mixer;
    const auto voice = mixer.Start(Level(Rate), {});
    Mix(mixer, 10);
    mixer.Apply(voice, {.volume = 0});
    const auto fade = Mix(mixer, Rate / 100);
    EXPECT_GT(fade.front().left, 0.49f);
    EXPECT_EQ(fade.back().left, 0);

    for (int i = 0; i < 4; ++i) mixer.Start(Level(Rate), {.pan = 0.5f});
    // Each of the four gives 0.25 on the left and 0.5 on the right, 1 and 2 in sum, so both sides
    // are halved.
    EXPECT_EQ(Mix(mixer, 1)[0], (StereoFrame{0.5f, 1})) << "turned down as a whole, so the balance stays";
}

TEST(Mixer, DelayAndPauseHoldTheSoundBack) {
    Mixer mixer;
    const auto voice = mixer.Start(Level(100), {.isPaused = true}, 0.01f);
    // A whole second passes here, yet the delay of 441 frames still lies ahead after resuming: a
    // paused voice does not count it down.
    EXPECT_EQ(Mix(mixer, Rate), std::vector<StereoFrame>(Rate));

    mixer.Apply(voice, {});
    const auto output = Mix(mixer, 600);
    for (int i = 0; i < 600; ++i) ASSERT_EQ(output[i].left, i >= 441 && i < 541 ? 0.5f : 0) << "frame " << i;
    EXPECT_FALSE(mixer.IsAlive(voice));
}

TEST(Mixer, LoopsHaveNoSeamAtAnyPitch) {
    // The clip has two frames, so reading between frames keeps crossing its end, and at 2.9 a
    // single step is longer than the clip.
    for (const float pitch : {1.0f, 0.37f, 2.9f}) {
        Mixer mixer;
        mixer.Start(Level(2), {.pitch = pitch, .loop = true});
        EXPECT_EQ(Mix(mixer, 100), std::vector<StereoFrame>(100, {0.5f, 0.5f})) << "pitch " << pitch;
    }
}

TEST(AudioClip, OggPlaysAtItsOwnRateTimesThePitch) {
    const auto clip = AudioClip::FromOgg("tones", TwoTones(), Decoding::Whole);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->Seconds(), 0.5f);

    Mixer mixer;
    mixer.Start(clip, {.pitch = 1.5f});
    const auto output = Mix(mixer, Rate / 4);
    EXPECT_NEAR(Frequency(output, &StereoFrame::left), 660, 5);
    EXPECT_NEAR(Frequency(output, &StereoFrame::right), 1320, 5);
}

TEST(AudioClip, StreamedSoundsLikeWholeAcrossLoopsAndSkips) {
    const auto play = [](Decoding decoding) {
        Mixer mixer;
        const auto clip = AudioClip::FromOgg("tones", TwoTones(), decoding);
        // Looping at 1.3, this voice wraps three times, while a second one reads the same clip
        // from its own place.
        mixer.Start(clip, {.volume = 0.5f, .pitch = 1.3f, .loop = true});
        Mix(mixer, 1000);
        mixer.Skip(Rate / 4);
        mixer.Start(clip, {.volume = 0.5f});
        return Mix(mixer, Rate);
    };
    EXPECT_TRUE(play(Decoding::Streamed) == play(Decoding::Whole));
}

TEST(AudioClip, DamagedFilesAreRefusedOrPlayToAnEnd) {
    EXPECT_FALSE(AudioClip::FromOgg("empty", "", Decoding::Whole));
    EXPECT_FALSE(AudioClip::FromOgg("text", "OggS, but no sound", Decoding::Streamed));

    const std::string sound = TwoTones();
    for (std::size_t at = 0; at < sound.size(); at += 199) {
        std::string flipped = sound;
        flipped[at] ^= 0x55;
        for (const std::string& bytes : {flipped, sound.substr(0, at)}) {
            const auto clip = AudioClip::FromOgg("damaged", bytes, Decoding::Streamed);
            if (!clip) continue;
            Mixer mixer;
            const auto voice = mixer.Start(clip, {});
            // The undamaged sound lasts half a second, so a whole second is enough for any clip
            // that was accepted to end.
            Mix(mixer, Rate);
            EXPECT_FALSE(mixer.IsAlive(voice)) << "damage at byte " << at;
        }
    }
}

TEST(SilentAudioOutput, SoundsEndOnTimeRecordedOrNot) {
    for (const bool isRecording : {false, true}) {
        Mixer mixer;
        SilentAudioOutput output(mixer);
        if (isRecording) output.Record();
        const auto voice = mixer.Start(Level(Rate), {.pitch = 2}, 0.25f);

        output.SetSuspended(true);
        output.Advance(10);
        output.SetSuspended(false);

        int frames = 0;
        // At double pitch the second lasts 0.5, and with the delay of 0.25 makes 0.75 seconds, 45
        // steps of 1/60; the ten seconds suspended do not count. The limit of 100 ends the loop if
        // the voice never does.
        for (; mixer.IsAlive(voice) && frames < 100; ++frames) output.Advance(1.0 / 60);
        EXPECT_EQ(frames, 45);
        EXPECT_EQ(output.Samples().size(), isRecording ? Rate * 3u / 4 : 0u);
    }
}

TEST(DeviceAudioOutput, SoundsEndWithADeviceAndWithout) {
    for (const bool hasDevice : {true, false}) {
        // SDL has a driver called dummy and none called absent, so the second round finds no
        // device. The hint would outlive the test if it were not reset.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, hasDevice ? "dummy" : "absent", SDL_HINT_OVERRIDE);
        Mixer mixer;
        DeviceAudioOutput output(mixer);
        EXPECT_EQ(output.HasDevice(), hasDevice);

        const auto voice = mixer.Start(Level(100), {});
        // Without a device, time is advanced by hand: 0.01 seconds are 441 frames, more than the
        // clip's 100. With one, the test only waits, for about five seconds at the least before
        // giving up.
        if (!hasDevice) output.Advance(0.01);
        for (int tries = 0; hasDevice && mixer.IsAlive(voice) && tries < 1000; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_FALSE(mixer.IsAlive(voice));
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace

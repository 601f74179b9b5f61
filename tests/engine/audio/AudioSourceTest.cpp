/*
 * Drives a source frame by frame through a silent output that records, and judges it by the
 * samples recorded and by IsPlaying.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/host/Application.h"
#include "support/SceneTest.h"

namespace {

class AudioSources : public SceneTest {
protected:
    AudioSources() {
        // 16384 of a sample's 32768 is a level of 0.5, and 1000 samples at 1000 Hz last one
        // second.
        source.SetClip(AudioClip::FromSamples("one second", std::vector<std::int16_t>(1000, 16384), 1, 1000));
        output.Record();
    }

    /// At the end of one more frame.
    float Level() {
        RunFrames();
        return output.Samples().back().left;
    }

    // Declared before the source, so the silent output is in use by the time the source is
    // created.
    SilentAudioOutput& output = Audio::UseSilence();
    AudioSource& source = Scene::Create("speaker").AddComponent<AudioSource>();
};

TEST_F(AudioSources, RunToTheirEndInRealTimeButNotInTheBackground) {
    Time::SetScale(0);
    source.Play(0.5f);
    EXPECT_EQ(Level(), 0);
    EXPECT_TRUE(source.IsPlaying());

    Application::OnVisibilityChange(false);
    RunSeconds(2);
    Application::OnVisibilityChange(true);
    // Delay and clip take 1.5 seconds together. Had the two seconds in the background counted, the
    // sound would be over by now.
    RunSeconds(1.4f);
    EXPECT_EQ(Level(), 0.5f);
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSources, ObeyTheirControlsWhilePlaying) {
    source.Pause();
    source.Play();
    source.SetVolume(0.5f);
    EXPECT_EQ(Level(), 0.25f);

    source.SetMuted(true);
    EXPECT_EQ(Level(), 0);
    EXPECT_TRUE(source.IsPlaying());
    source.SetMuted(false);

    source.Pause();
    // Both this pause and the looped run after it outlast the one-second clip.
    RunSeconds(2);
    EXPECT_EQ(Level(), 0);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    source.SetLooping(true);
    RunSeconds(2);
    EXPECT_EQ(Level(), 0.25f);

    Destroy(source.GetObject());
    EXPECT_EQ(Level(), 0);
}

TEST_F(AudioSources, ComeFromDataWithClipAndGroup) {
    const AudioSource& coin =
        *Spawn("AudioSource: {clip: sound/effects/coin_3-1, playsOnEnable: true, acoustics: {group: Master/Sound}}")
             .GetComponent<AudioSource>();
    RunSeconds(0.1f);
    EXPECT_GT(std::ranges::max(output.Samples(), {}, &StereoFrame::left).left, 0.05f);
    EXPECT_EQ(coin.acoustics.group->Name(), "Sound");
    EXPECT_THROW(Define("AudioSource: {acoustics: {group: Master/Sou}}", "misspelt"), DataError);
}

}  // namespace

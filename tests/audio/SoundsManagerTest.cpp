/*
 * Plays sounds from a small catalogue, written out in the fixture, and checks volume, throttling,
 * caps, pauses and the loading of streamed clips. Time comes from the frames through FrameClock,
 * so a test moves on by running frames and can shift the clock without waiting. A Ref turns false
 * once its sound object is gone, which is how the tests tell a finished sound. Streamed clips need
 * FinishLoads before they can be heard.
 */
#include "audio/AudioManager.h"
#include "audio/mixer/AudioMixerManager.h"
#include "audio/native/QvSoundsSettings.h"
#include "audio/sounds/SoundsManager.h"
#include "audio/sounds/StreamingAudioBuffer.h"
#include "engine/core/DateTime.h"
#include "engine/net/Http.h"
#include "support/SceneTest.h"

namespace {

/// Follows the frames, and can be set.
struct FrameClock final : DeviceClock {
    FrameClock() { Use(this); }
    ~FrameClock() override { Use(nullptr); }
    DateTime UtcNow() const override { return DateTime::UnixEpoch().AddSeconds(Time::RealNow() + shift); }

    // In seconds. A negative value sets the clock back.
    double shift = 0;
};

class Sounds : public SceneTest {
protected:
    Sounds() {
        // Items without a MinTimeBetweenPlays fall under the default throttle. Those that a test
        // plays in quick succession set it to 0, so that only the rule under test can refuse them.
        Spawn(R"(
            extends: managers/SoundsManager
            SoundsManager:
              AudioCategories:
                - {Name: All, volume: 0.5}
                - Name: Some
                  parentCategoryName: All
                  volume: 0.5
                  AudioItems:
                    - {Name: hum, Loop: LoopSubitem, Volume: 0.5, subItems: sound/effects/lick}
                    - {Name: late, Delay: 0.3, subItems: sound/effects/lick}
                    - {Name: pair, MinTimeBetweenPlays: 0, subItems: [sound/effects/lick, sound/effects/blink]}
                    - {Name: capped, Loop: LoopSubitem, MinTimeBetweenPlays: 0, MaxInstanceCount: 2, subItems: sound/effects/lick}
                    - Name: track
                      MinTimeBetweenPlays: 0
                      subItems: [{clipref: {fullPath: Assets/StreamingAssets/sound/music/KR4_transition.ogg}}]
                    - Name: other
                      subItems: [{clipref: {fullPath: Assets/StreamingAssets/sound/music/KR4_fly_end.ogg}}]
                    - {Name: lost, subItems: [{clipref: {fullPath: Assets/StreamingAssets/nothing.ogg}}]}
        )");
        RunFrames(2);
    }

    // Waits for the transfers, hands over their answers, then runs frames in which the waiting
    // sounds can start.
    static void FinishLoads() {
        Http::WaitForTransfers();
        Http::DeliverAnswers();
        RunFrames(3);
    }

    // As a member it is built before the constructor's body runs, so the manager is spawned with
    // this clock already in use.
    FrameClock clock;
};

TEST_F(Sounds, VolumesMultiplyDownTheCategoriesAndReachPlayingSounds) {
    const Ref<SoundObject> hum = SoundsManager::Play("hum");
    RunFrames(2);
    // Item, category and parent each have 0.5, and 0.5 * 0.5 * 0.5 = 0.125. Powers of two are
    // exact in a float, so plain equality holds.
    EXPECT_EQ(hum->TotalVolume(), 0.125f);
    SoundsManager::SetCategoryVolume("All", 1);
    RunFrames();
    EXPECT_EQ(hum->TotalVolume(), 0.25f);
}

TEST_F(Sounds, TheThrottleHoldsButNotAfterTheClockWasSetBack) {
    EXPECT_TRUE(SoundsManager::Play("hum"));
    EXPECT_FALSE(SoundsManager::Play("hum"));
    // The last play now lies an hour in the future. A throttle that only compared times would keep
    // the sound silent for that hour.
    clock.shift = -3600;
    RunFrames();
    EXPECT_TRUE(SoundsManager::Play("hum"));
}

TEST_F(Sounds, AtTheCapTheOldestMakesRoomAndVariantsAlternate) {
    std::vector<Ref<SoundObject>> sounds;
    std::string previous;
    for (int i = 0; i < 6; ++i) {
        sounds.emplace_back(SoundsManager::Play("capped"));
        const std::string variant = SoundsManager::Play("pair")->SubItem().Name();
        // The exchange hands back the variant of the round before. With two variants, never
        // repeating one means alternating.
        EXPECT_NE(std::exchange(previous, variant), variant);
        RunFrames(2);
    }
    // With a cap of two, each play from the third on ends the oldest, so of the six the last two
    // are left.
    EXPECT_THAT(SoundsManager::GetPlayingAudioObjects("capped", false),
                testing::ElementsAre(sounds[4].Get(), sounds[5].Get()));
}

TEST_F(Sounds, ADelayedSoundLivesToBeHeardAndThenGoes) {
    const Ref<SoundObject> late = SoundsManager::Play("late");
    // Just past the delay of 0.3 s. The object must survive the silence before its start, and not
    // be cleared away as a sound that has ended.
    RunSeconds(0.35f);
    ASSERT_TRUE(late);
    EXPECT_TRUE(late->GetComponent<AudioSource>()->IsPlaying());
    RunSeconds(3);
    EXPECT_FALSE(late);
}

TEST_F(Sounds, ItResumesOnlyWhenEveryPauseSourceHasLetGo) {
    const Ref<SoundObject> hum = SoundsManager::Play("hum");
    // Each step is pause or resume, the source, and whether the hum is heard afterwards. Releasing
    // "a" changes nothing, because "b" still holds the pause.
    const std::tuple<bool, const char*, bool> steps[] = {
        {true, "a", false}, {true, "b", false}, {false, "a", false}, {false, "b", true}};
    RunFrames(2);
    for (const auto& [pause, source, isHeard] : steps) {
        SoundsManager::PauseAllSounds(pause, source);
        RunFrames(5);
        ASSERT_TRUE(hum);
        EXPECT_EQ(hum->GetComponent<AudioSource>()->IsPlaying() && hum->TotalVolume() > 0, isHeard) << source;
    }
}

// A held sound must let go once it has been heard, or the penguin would speak once a run.
TEST_F(Sounds, ThePenguinSaysOneLineAtATimeAndTheNextOnceItHasEnded) {
    int lines = 0;
    SoundsManager::OnItemPlayed.Add([&](const SoundItem&) { ++lines; });
    AudioManager& audio = *AudioManager::Instance();
    // The second number is the running total of lines. At 0.2 s the first line is still being
    // spoken and the request is dropped; 5 s later it has ended and the second is played. The item
    // has no throttle of its own, so the refusal comes from the penguin's rule.
    for (const auto& [wait, heard] : {std::pair{0.1f, 1}, {0.1f, 1}, {5.0f, 2}, {0.1f, 2}, {5.0f, 3}}) {
        RunSeconds(wait);
        audio.PlayPenguinAudio("pair");
        EXPECT_EQ(lines, heard) << "after " << wait << " s";
    }
}

TEST_F(Sounds, EveryLiveWaiterForAStreamedClipIsServedAndAFailedLoadEndsSilently) {
    const Ref<SoundObject> stopped = SoundsManager::Play("track"), second = SoundsManager::Play("track");
    const Ref<SoundObject> lost = SoundsManager::Play("lost");
    // Two sounds wait for the same clip. Stopping one before the clip arrives must not take it
    // from the other.
    stopped->Stop(0.1f);
    lost->onStopCallback = [] { ADD_FAILURE() << "A sound that never played reported its end"; };
    int ends = 0;
    second->onStopCallback = [&] { ++ends; };
    FinishLoads();
    EXPECT_FALSE(stopped || lost);
    EXPECT_TRUE(second->GetComponent<AudioSource>()->IsPlaying());
    RunSeconds(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(Sounds, OverBudgetOnlyUnusedClipsAreUnloaded) {
    // With no room at all, any cached clip is over budget, and only being in use can keep one.
    QvSoundsSettings::Instance().maxBufferSize = 0;
    SoundsManager::Play("track");
    FinishLoads();
    const StreamingAudioBuffer& buffer = SoundsManager::Instance()->GetStreamingAudioBuffer();
    EXPECT_TRUE(buffer.IsCached("KR4_transition"));
    // Stopping without a fade frees the first clip at once. It goes when the next clip has been
    // loaded, while that one stays because it is playing.
    SoundsManager::StopAllSounds(0);
    SoundsManager::Play("other");
    FinishLoads();
    EXPECT_FALSE(buffer.IsCached("KR4_transition"));
    EXPECT_TRUE(buffer.IsCached("KR4_fly_end"));
}

TEST_F(Sounds, TheMixerPlayerActsOnGroupsAndPlaysAnUngroupedSourceUnlisted) {
    // The template loops, so a source can vanish only because it was stopped.
    Define("AudioSource: {loop: true}", "voice");
    AudioMixerManager& mixer = *Spawn("AudioMixerManager: {audioTemplate: /voice, auido: sound/effects/lick}")
                                    .GetComponent<AudioMixerManager>();
    const Ref<AudioSource> loose = AudioMixerManager::Play("a"), grouped = AudioMixerManager::Play("b");
    EXPECT_FALSE(mixer.Pause("Sound"));
    // The group is set before the source is included again, since the mixer did not find it under
    // "Sound" while it had none. The name matches the last part of the group's path.
    grouped->acoustics.group = MixerGroup{"Master/Sound"};
    mixer.IncludeAudioSource(*grouped);
    EXPECT_TRUE(mixer.Stop("Sound"));
    EXPECT_FALSE(mixer.Pause("Sound"));
    RunFrames();
    EXPECT_FALSE(grouped);
    EXPECT_TRUE(loose->IsPlaying());
}

}  // namespace

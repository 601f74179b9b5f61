/*
 * Runs the game's menu and a match against a silent output and judges the music by the recorded
 * samples. The fixture enters the menu with effects off, so what is heard should be music, and
 * WhatPlays sorts one second of it into track, radio or nothing. Trace messages tell the tests
 * when to record or act.
 */
#include "audio/AudioManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioOutput.h"
#include "gui/core/GUIManager.h"
#include "harness/MenuGameTest.h"

namespace {

/// Listens to what the mixer really puts out, with the effects switched off.
class Music : public MenuGameTest {
protected:
    Music() {
        // The output member is initialised before this body runs, so silence is already in place
        // when the menu opens.
        PlayerStore::SetInt("sounds_enable", 0);
        EnterMenu();
    }

    std::string WhatPlays() {
        Wait(0.1);
        output.Record();
        Wait(1);
        // The tracks are stereo and their radio twins mono.
        const auto isWide = [](const StereoFrame& frame) { return std::abs(frame.left - frame.right) > 0.001f; };
        if (std::ranges::any_of(output.Samples(), isWide)) return "track";
        // The member pointer serves as the predicate: any non-zero left sample counts as sound.
        return std::ranges::any_of(output.Samples(), &StereoFrame::left) ? "radio" : "nothing";
    }

    SilentAudioOutput& output = Audio::UseSilence();
};

TEST_F(Music, TheIntroPassesIntoItsLoopWithoutAClick) {
    output.Record();
    ASSERT_TRUE(RunUntil([] { return Trace::Count("sound KR4_main_menu_theme_radio") > 0; }));
    const std::size_t handover = output.Samples().size();
    Wait(2);

    // The last of the intro is a rest, and the loop rises out of it.
    const std::span<const StereoFrame> samples = output.Samples();
    const auto isHeard = [](const StereoFrame& frame) { return std::abs(frame.left) > 0.002f; };
    // The window is the tenth of a second before the handover, so at least that much must already
    // be recorded or the unsigned subtraction wraps.
    EXPECT_TRUE(
        std::ranges::none_of(samples.subspan(handover - Mixer::SampleRate / 10, Mixer::SampleRate / 10), isHeard));
    const auto onset = std::ranges::find_if(samples.subspan(handover), isHeard);
    // If nothing is heard, the distance is the whole remainder, about two seconds, so this stops
    // the test before the end iterator is dereferenced.
    ASSERT_LT(onset - samples.subspan(handover).begin(), Mixer::SampleRate / 10);
    EXPECT_LT(std::abs(onset->left), 0.02f);
}

TEST_F(Music, FollowsPopupsTheSwitchAndTheAdvertMute) {
    AudioManager& audio = *AudioManager::Instance();
    // Steps build on each other: the popup opened under mute is only heard as radio once the sound
    // returns.
    const std::pair<std::function<void()>, std::string_view> steps[] = {
        {[] {}, "track"},
        {[] { GUIManager::ShowPopup(PopupType::Ooops); }, "radio"},
        {[&] { audio.DisableMusic(); }, "nothing"},
        {[&] { audio.EnableMusic(); }, "radio"},
        {[&] { Tap("Ok"), Until("popup hide"); }, "track"},
        {[&] { audio.MuteSounds(); }, "nothing"},
        {[] { GUIManager::ShowPopup(PopupType::Ooops); }, "nothing"},
        {[&] { audio.UnMuteSounds(); }, "radio"},
        {[&] { Minimise(), Restore(); }, "radio"},
    };
    for (const auto& step : steps) {
        step.first();
        EXPECT_EQ(WhatPlays(), step.second) << "step " << &step - steps;
    }
}

TEST_F(Music, FollowsTheMatch) {
    Down({540, 900});
    Until("sound KR4_transition");
    Until("sound KR4_transition_loop");
    Move({540, 400});
    Up();
    Until("sound KR4_fly_theme_2");
    EXPECT_EQ(WhatPlays(), "track");
    Until("sound KR4_fly_end");
}

}  // namespace

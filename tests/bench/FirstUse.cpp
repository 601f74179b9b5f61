/// The frames in which something is shown or heard for the first time, and the memory that all of it takes.

#include "audio/AudioManager.h"
#include "audio/sounds/SoundsManager.h"
#include "bench/Benchmark.h"
#include "bench/FrameMeter.h"
#include "bench/Gauges.h"
#include "flight/effects/ParticleSystemHandler.h"
#include "flight/effects/ParticleSystemManager.h"
#include "gui/core/GUIManager.h"
#include "harness/Play.h"

namespace {

using Frame = FrameMeter::Frame;

// Showing the popup inside Begin charges its cost to the first frame under its name. The frames in
// which it is cleared keep the same label.
void ShowPopups(SimulatedGame& game, FrameMeter& meter) {
    for (const PopupType type : EnumValues<PopupType>()) {
        if (!GUIManager::GetPopupByType(type)) continue;
        meter.Begin(EnumName(type), [&] { GUIManager::ShowPopup(type); });
        game.Wait(0.6);
        GUIManager::ClearPopups();
        game.Wait(0.6);
    }
}

void ShowScreens(SimulatedGame& game, FrameMeter& meter) {
    for (const GUIScreenType type : EnumValues<GUIScreenType>()) {
        if (type == GUIScreenType::Tower || !GUIManager::GetScreenByType<GUIScreen>(type)) continue;
        meter.Begin(EnumName(type), [&] { GUIManager::ShowScreen(type); });
        game.Wait(2);
    }
}

// Only the labels change here, with no action to charge. The frames up to the result belong to the
// flight, the taps after it to the tower, and the way back to the menu to the next stage.
void Win(SimulatedGame& game, FrameMeter& meter) {
    meter.Begin("flight");
    Play::Climb(game);
    game.Until("state Result");
    meter.Begin("tower");
    game.Tap("Collect");
    game.Tap("Next");
    meter.Begin("next stage");
    game.Until("state MainMenu");
    game.Wait(1);
}

void PlayEffects(SimulatedGame& game, FrameMeter& meter) {
    for (const std::string& path : Resources::List("effects")) {
        const std::string name = Resources::FindFile(path, ".node")->stem();
        Ref<ParticleSystemHandler> effect;
        meter.Begin(name, [&] { effect = ParticleSystemManager::Instance()->PlaySystemOnce(name, nullptr); });
        game.Wait(0.1);
        // Switched off so that it does not weigh on the next effect's frames. The reference may be
        // empty, as when the effect has already gone.
        if (effect) effect->GetObject().SetActive(false);
    }
}

void PlaySounds(SimulatedGame& game, FrameMeter& meter) {
    for (const auto& item : SoundsManager::Instance()->AllSoundItems()) {
        meter.Begin(std::string(item.first), [&] { AudioManager::PlayAudioWithKey(item.first); });
        game.Wait(0.05);
        AudioManager::StopAudioWithKey(item.first, 0);
    }
}

// A first use happens once in a process, so the order of the tours matters: effects and sounds are
// measured one by one before a win or a popup can bring them in. The meter is created in the menu,
// which keeps the start of the game out of the figures.
void FirstUse() {
    SimulatedGame game(Windowed());
    Play::EnterMenu(game);
    FrameMeter meter(game);
    const auto tour = [&](std::string_view what, void (*play)(SimulatedGame&, FrameMeter&),
                          std::optional<Budget> budget) {
        meter.Clear();
        play(game, meter);
        // The reference points into the meter's list, so it holds only until another frame is
        // recorded or the list is cleared. Reporting runs no frame.
        const Frame& slowest = meter.Worst(&Frame::wallTime);
        Report(fmt::format("slowest frame of {} ({})", what, slowest.label), slowest.wallTime, "ms", budget);
        const Frame& busiest = meter.Worst(&Frame::threadTime);
        Report(fmt::format("  on the main thread ({})", busiest.label), busiest.threadTime, "ms");
        // The peak never falls, so each tour's figure includes whatever the tours before it
        // needed.
        Report("  peak memory so far", Gauges::PeakMemory(), "MiB", Budget{150});
    };
    // At 60 frames a second, two frames take about 33 ms.
    constexpr Budget TwoFrames{33};
    tour("a first effect", PlayEffects, TwoFrames);
    tour("a first sound", PlaySounds, TwoFrames);
    // Screens and stages change behind the curtain.
    tour("a win", Win, std::nullopt);
    tour("a first popup", ShowPopups, TwoFrames);
    tour("a first screen", ShowScreens, std::nullopt);
}
const Registered<Benchmark> firstUse({"first-use", FirstUse});

}  // namespace

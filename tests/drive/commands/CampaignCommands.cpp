#include "drive/Command.h"
#include "drive/Monkey.h"
#include "engine/storage/PlayerStore.h"
#include "gui/core/GUIManager.h"
#include "levels/match/StageLevelStates.h"

namespace {

void PlayAtRandom(SimulatedGame& game, const Arguments& args) {
    Monkey(game).Play(ToInt(args.Number(0)));
    Trace::Write("monkey stops at frame {}", game.FrameCount());
}
const Registered<Command> monkey({"monkey FRAMES", "Play at random and without mercy, then find the way to a throw",
                                  PlayAtRandom});

void ListPlaces(SimulatedGame& game, const Arguments&) {
    game.Until("state MainMenu");
    for (const GUIScreenType type : EnumValues<GUIScreenType>()) {
        const std::string line = "screen show " + EnumName(type);
        // The loader and the HUD are not among the screens that can be asked for, but both have been seen by now.
        if (GUIManager::GetScreenByType<GUIScreen>(type) || Trace::Find(line)) fmt::print("{}\n", line);
    }
    // By their hiding: that proves a way out, and the invitation never announces itself.
    for (const PopupType type : EnumValues<PopupType>()) {
        if (GUIManager::GetPopupByType(type)) fmt::print("popup hide {}\n", EnumName(type));
    }
    for (const StageLevelStates state : EnumValues<StageLevelStates>()) {
        if (state != StageLevelStates::None) fmt::print("state {}\n", EnumName(state));
    }
}
const Registered<Command> places({"list places", "Print the trace line of every screen, popup and match state",
                                  ListPlaces});

void KeepJournal(SimulatedGame& game, const Arguments&) {
    game.AddWatch([&game] {
        PlayerStore::SetInt("journal_frame", game.FrameCount());
        Trace::Write("journal {} {} {}", game.FrameCount(), PlayerStore::GetInt("total_purchases_count"),
                     PlayerStore::GetInt("coins_count"));
    });
}
const Registered<Command> journal({"journal", "Store each frame's number, and trace it with purchases and coins",
                                   KeepJournal});

}  // namespace

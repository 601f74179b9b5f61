#include <fstream>
#include <sstream>

#include "drive/Command.h"
#include "engine/host/Application.h"
#include "engine/storage/PlayerStore.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dUIManager.h"
#include "harness/StoredChecks.h"
#include "levels/LevelsManager.h"
#include "levels/StageLevel.h"

namespace {

void ListKeys(SimulatedGame& game, const Arguments&) {
    game.Until("state MainMenu");
    for (const std::string& key : StoredKeys::KnownKeys()) {
        const std::vector<const StoredKeys::Declaration*> declarations = StoredKeys::Matching(key);
        fmt::print("{} {}\n", key, declarations.empty() ? "undeclared" : declarations[0]->rule->TypeName());
    }
}
const Registered<Command> keys({"list keys",
                                "Print every declared key, with the families' members used so far, and its type",
                                ListKeys});

/// As the store writes it, or its length for a long one.
std::string Shown(const StoredValue& value) {
    std::string text = FormatStoredValue(value);
    return text.size() <= 64 ? text : fmt::format("{} bytes", text.size());
}

void CheckKeys(SimulatedGame&, const Arguments&) {
    if (!PlayerStore::Save()) throw std::runtime_error("the save cannot be written");
    std::ifstream file(Application::UserFolder() / "prefs.json");
    std::stringstream text;
    text << file.rdbuf();
    std::optional<StoredValues> stored = ParseStoredValues(text.str());
    if (!stored) throw std::runtime_error("the save cannot be read back");
    stored->erase("journal_frame");  // The driver's own.
    if (const auto breach = FirstBreach(*stored)) throw std::runtime_error(*breach);
    // What the game would make of a value that its rule does not allow, left in the save as it is.
    for (const auto& [key, value] : *stored) {
        const StoredKeys::Declaration& declaration = *StoredKeys::Matching(key).front();
        if (declaration.RuleOf(key)->NeedsTable()) {
            Trace::Write("keys: {} is read by nothing", key);
            continue;
        }
        const StoredValue read = declaration.Read(key);
        if (FormatStoredValue(read) != FormatStoredValue(value)) {
            Trace::Write("keys: {} holds {}, read as {}", key, Shown(value), Shown(read));
        }
    }
    Trace::Write("keys checked: {}", stored->size());
}
const Registered<Command> check({"check keys",
                                 "Save, and check that each saved key is declared once and reads as its rule allows, "
                                 "changing nothing",
                                 CheckKeys});

/// The menu, the story or a question that the game puts to the player first, such as consent, within the time.
void UntilStarted(SimulatedGame& game, const Arguments& args) {
    const auto isStarted = [] {
        return Trace::Find("state MainMenu") || Trace::Find("QvActivityShowPopup(") || Trace::Find("popup show ") ||
               Trace::Find("story begins") || Trace::Find("screen hide Loader");
    };
    if (!game.RunUntil(isStarted, args.Number(0)))
        throw std::runtime_error("neither the menu, the story nor a question within the time");
}
const Registered<Command> untilStarted({"until started SECONDS",
                                        "Run until the menu, the story or a question to the player has come up",
                                        UntilStarted});

bool IsMenuFree() {
    const Ref<StageLevel> level = LevelsManager::CurrentStageLevel();
    return level && level->CurrentStageLevelState() == StageLevelStates::MainMenu && !GUIManager::ActivePopup() &&
           vx2dUIManager::Instance()->InputEnabled();
}

/// A throw straight up from a free menu, to whatever result it has; none if the menu stays taken. A campaign whose
/// values may bring up anything counts the results in the trace rather than insisting on them.
void ThrowIfFree(SimulatedGame& game, const Arguments&) {
    if (!game.RunUntil(IsMenuFree, 10)) return Trace::Write("throw skipped: the menu is taken");
    const std::size_t from = Trace::Lines().size();
    game.Swipe({540, 900}, {540, 450}, 0.2);
    if (!game.RunUntil([from] { return Trace::Find("state Result", from).has_value(); }, 30)) {
        Trace::Write("throw: no result");
    }
}
const Registered<Command> throwIfFree({"throw if free", "Throw from the menu once it is free, if it is within 10 s",
                                       ThrowIfFree});

}  // namespace

#include "engine/scene/Scene.h"
#include "engine/storage/PlayerStore.h"
#include "fuzz/Fuzzer.h"
#include "harness/LevelFiles.h"
#include "harness/SimulatedGame.h"
#include "levels/building/LevelsCreaterManager.h"
#include "levels/format/StageLevelsId.h"

namespace {

SimulatedGame& GameInTheMenu() {
    static SimulatedGame& game = []() -> SimulatedGame& {
        // Never quit: the fuzzer ends the process wherever it likes.
        auto& launched = *new SimulatedGame();
        for (const char* key : {"is_gdpr_passed", "is_story_shown"}) PlayerStore::SetInt(key, 1);
        PlayerStore::SetInt("is_first_launch_subscription", 0);
        launched.Until("state MainMenu");
        return launched;
    }();
    return game;
}

}  // namespace

// What was built also runs for a moment, because shapes and movements only meet the physics in the next step.
void Fuzz(std::string_view input) {
    SimulatedGame& game = GameInTheMenu();
    // The one file for which no other is built when it is damaged.
    const std::string id(StageLevelsId::TOWER_WALL);
    LevelFiles::Replace(id, std::string(input));
    SceneObject& parent = Scene::Create("Fuzzed");
    LevelsCreaterManager::Instance()->LoadLevel(id, parent.GetTransform());
    if (parent.GetTransform().ChildCount() > 0) game.Frame();
    Destroy(parent);
    game.Frame();
}

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PlayerStore.h"
#include "fuzz/Fuzzer.h"
#include "gui/core/GUIManager.h"
#include "harness/LevelFiles.h"
#include "harness/SimulatedGame.h"
#include "levels/building/LevelsCreaterManager.h"
#include "levels/format/StageLevelsId.h"

namespace {

SimulatedGame& LaunchIntoTheMenu() {
    // Never quit: the fuzzer ends the process wherever it likes.
    SimulatedGame& game = *new SimulatedGame();
    for (const char* key : {"is_gdpr_passed", "is_story_shown"}) PlayerStore::SetInt(key, 1);
    PlayerStore::SetInt("is_first_launch_subscription", 0);
    for (const char* id : {"tutorial_1", "towerWall"}) LevelFiles::Replace(id, "{}");
    game.Until("state MainMenu");
    game.Wait(1);
    // It would take most of each frame.
    GUIManager::Instance()->GetObject().SetActive(false);
    return game;
}

}  // namespace

// What was built also runs for a moment, because shapes and movements only meet the physics in the next step.
void Fuzz(std::string_view input) {
    static SimulatedGame& game = LaunchIntoTheMenu();
    static Transform& parent = Scene::Create("Fuzzed").GetTransform();

    // The one file for which no other is built when it is damaged.
    const std::string id(StageLevelsId::TOWER_WALL);
    LevelFiles::Replace(id, std::string(input));
    LevelsCreaterManager::Instance()->LoadLevel(id, parent);
    if (parent.ChildCount() == 0) return;

    game.Frame();
    for (int i = 0; i < parent.ChildCount(); ++i) Destroy(parent.Child(i).GetObject());
    game.Frame();
}

extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

// Random bytes seldom leave a text that is JSON twice over intact, so half the time a number is swapped instead.
extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    static constexpr std::array Numbers{"0",  "1",     "-1",    "2",   "3",     "5",   "8",
                                        "11", "0.001", "1e-30", "1e9", "-3e38", "3e38"};
    constexpr const char* NumberCharacters = "-.0123456789e";

    Random random(seed);
    std::string text(data, data + size);
    const size_t digit = text.find_first_of("0123456789", random.NextBits() % (size + 1));
    if (digit == text.npos || random.Next(0, 2) == 0) return LLVMFuzzerMutate(data, size, maxSize);

    const size_t start = text.find_last_not_of(NumberCharacters, digit) + 1;
    text.replace(start, text.find_first_not_of(NumberCharacters, digit) - start,
                 Numbers[random.NextBits() % Numbers.size()]);
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}

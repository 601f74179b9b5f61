/*
 * Plants damaged saves, or makes saving impossible, and plays a simulated game to check that the
 * player keeps what can be kept. Each test prepares its folder before the game is made, then waits
 * for the messages that it logs; most go on to compare the files left behind. A damaged save must
 * be set aside unchanged, and the earlier one used if it is sound.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerStore.h"
#include "harness/SimulatedGame.h"
#include "support/FileSizeLimit.h"

namespace fs = std::filesystem;

namespace {

std::string SaveWith(int coins) {
    return FormatStoredValues(
        {{"coins_count", coins}, {"is_gdpr_passed", 1}, {"is_story_shown", 1}, {"is_first_launch_subscription", 0}});
}

class SaveFolderTest : public testing::Test {
protected:
    void Write(const char* name, std::string_view text) const { std::ofstream(folder.Path() / name) << text; }
    std::string Read(const char* name) const { return AtomicFile::Read(folder.Path() / name).value_or("missing"); }

    TemporaryFolder folder;
    SimulatedGame::Conditions conditions{.options = {.userFolder = folder.Path()}};
};

struct Damage {
    const char* name;
    std::string text;
};

void PrintTo(const Damage& damage, std::ostream* stream) {
    *stream << damage.name;
}

class DamagedSaveTest : public SaveFolderTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, IsKeptAndTheGameGoesOnFromTheOneBefore) {
    Write("prefs.previous.json", SaveWith(100));
    Write("prefs.json", GetParam().text);

    SimulatedGame game(conditions);
    game.Until("prefs.json is damaged; it has been kept as prefs.damaged-1.json");
    game.Until("Using the save before it");
    game.Until("state MainMenu");
    game.Quit();
    // The 100 coins are those of the earlier save: nothing is salvaged from the damaged one,
    // though several cases still hold a readable 200.
    EXPECT_EQ(ParseStoredValues(Read("prefs.json")).value().at("coins_count"), StoredValue(100));
    EXPECT_EQ(Read("prefs.damaged-1.json"), GetParam().text);
}

// Some of these are valid JSON and still no save: TooLarge, for one, holds 99999999999, above the
// 2147483647 of a 32-bit int.
const Damage Damages[] = {
    {"Empty", ""},
    {"CutOff", SaveWith(200).substr(0, 40)},
    {"Zeroed", std::string(4096, '\0')},
    {"ZeroedTail", SaveWith(200).substr(0, 40) + std::string(60, '\0')},
    {"NotText", "{\"a\": \"\xff\xfe\"}"},
    {"Array", "[200]"},
    {"Nested", R"({"coins_count": {"value": 200}})"},
    {"Boolean", R"({"coins_count": 200, "is_story_shown": true})"},
    {"TooLarge", R"({"coins_count": 99999999999})"},
    {"Bottomless", std::string(200'000, '[')},
};
INSTANTIATE_TEST_SUITE_P(, DamagedSaveTest, testing::ValuesIn(Damages));

TEST_F(SaveFolderTest, WithBothSavesDamagedTheGameStartsAfresh) {
    Write("prefs.previous.json", "older");
    Write("prefs.json", "newer");

    SimulatedGame game(conditions);
    game.Until("There is no earlier save: starting afresh");
    game.Until("screen show Loader");
    game.Quit();
    EXPECT_EQ(Read("prefs.damaged-1.json"), "newer");
    EXPECT_EQ(Read("prefs.previous.damaged-1.json"), "older");
}

TEST_F(SaveFolderTest, ASaveThatCannotBeWrittenIsReportedOnceAndLeftWhole) {
    Write("prefs.json", SaveWith(200));
    // Set only after the save is planted, since the limit would stop that write too.
    const FileSizeLimit full(0);

    SimulatedGame game(conditions);
    game.Until("state MainMenu");
    game.Wait(10);
    game.Quit();
    EXPECT_EQ(Trace::Count("Your progress cannot be saved"), 1);
    EXPECT_EQ(Read("prefs.json"), SaveWith(200));
}

TEST_F(SaveFolderTest, TheGameRunsWithoutAUserFolder) {
    // A regular file stands where a parent folder is needed, so the user folder cannot be made.
    Write("file", "in the way");
    conditions.options.userFolder = folder.Path() / "file/user";

    SimulatedGame game(conditions);
    game.Until("so nothing will be saved");
    const StoredValues returningPlayer = ParseStoredValues(SaveWith(0)).value();
    // No save could be loaded, so a returning player's values go straight into the store before
    // the wait for the menu.
    for (const auto& [key, value] : returningPlayer) PlayerStore::Set(key, value);
    game.Until("state MainMenu");
}

}  // namespace

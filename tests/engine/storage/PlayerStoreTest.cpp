#include <cmath>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/PlayerStore.h"
#include "support/TemporaryFolder.h"

namespace {

class PlayerStoreTest : public testing::Test {
protected:
    void SetUp() override { PlayerStore::Open(folder.Path()); }
    void TearDown() override { PlayerStore::Close(); }

    std::string Read(const char* name) const { return AtomicFile::Read(folder.Path() / name).value_or("missing"); }
    void Write(const char* name, std::string_view text) const { std::ofstream(folder.Path() / name) << text; }

    TemporaryFolder folder;
};

TEST_F(PlayerStoreTest, ValuesComeBackExactlyAndKeepTheirKind) {
    const StoredValues values = {{"int", -2147483647 - 1}, {"whole float", 3.f},    {"tenth", 0.1f},
                                 {"huge", 3.4028235e38f},  {"tiny", 1e-45f},        {"", "\"é\"\n\\"},
                                 {"digits", "12"},         {"round", 16777216000.f}};
    for (const auto& [key, value] : values) PlayerStore::Set(key, value);
    PlayerStore::Open(folder.Path());

    for (const auto& [key, value] : values) {
        ASSERT_TRUE(PlayerStore::HasKey(key)) << key;
        EXPECT_EQ(*PlayerStore::Find(key), value) << key;
    }
    EXPECT_EQ(PlayerStore::GetInt("whole float", 7), 7);
    EXPECT_EQ(PlayerStore::GetInt("digits", 7), 7);
    EXPECT_EQ(PlayerStore::GetFloat("int", 7), 7);
    EXPECT_EQ(PlayerStore::GetString("int", "none"), "none");
}

TEST_F(PlayerStoreTest, DeletingAllLeavesNoCopyBehind) {
    Write("prefs.damaged-1.json", "{name");
    Write("settings.json", "{}");
    for (const char* name : {"Ann", "Bob"}) {
        PlayerStore::SetString("name", name);
        PlayerStore::Save();
    }
    PlayerStore::DeleteAll();
    EXPECT_TRUE(PlayerStore::Save());
    EXPECT_EQ(Read("prefs.previous.json"), "missing");
    EXPECT_EQ(Read("prefs.damaged-1.json"), "missing");
    EXPECT_EQ(Read("settings.json"), "{}");

    const std::string emptied = Read("prefs.json");
    PlayerStore::SetInt("coins", 1);
    PlayerStore::Save();
    EXPECT_EQ(Read("prefs.previous.json"), emptied);
}

TEST_F(PlayerStoreTest, ValuesThatJsonCannotHoldDoNotSpoilTheSave) {
    PlayerStore::SetFloat("nan", std::nanf(""));
    PlayerStore::SetFloat("infinite", std::numeric_limits<float>::infinity());
    PlayerStore::SetString("bytes", "\xff");
    PlayerStore::SetInt("coins", 5);
    PlayerStore::Open(folder.Path());
    EXPECT_EQ(PlayerStore::GetInt("coins"), 5);
}

TEST_F(PlayerStoreTest, DamagedSavesAreSetAsideAndThePreviousOneIsUsed) {
    int number = 0;
    for (const char* damaged : {"", "{\"coins\": 2", "[1]", "{\"a\": true}", "{\"a\": {}}", "{\"a\": null}",
                                "{\"a\": 2147483648}", "{\"a\": 1e39}", "{} {}"}) {
        PlayerStore::SetInt("coins", 1);
        PlayerStore::Save();
        PlayerStore::SetInt("coins", 2);
        PlayerStore::Close();
        Write("prefs.json", damaged);

        PlayerStore::Open(folder.Path());
        EXPECT_EQ(PlayerStore::GetInt("coins"), 1) << damaged;
        EXPECT_EQ(Read("prefs.json"), "{\n  \"coins\": 1\n}\n") << damaged;
        EXPECT_EQ(Read(("prefs.damaged-" + std::to_string(++number) + ".json").c_str()), damaged);
    }
}

TEST_F(PlayerStoreTest, AFailedSaveLeavesTheOldFileAndIsTriedAgain) {
    PlayerStore::SetInt("coins", 1);
    ASSERT_TRUE(PlayerStore::Save());
    const std::string old = Read("prefs.json");

    // Stops root too, unlike a lack of permission.
    std::filesystem::create_directory(folder.Path() / "prefs.json.tmp");
    PlayerStore::SetInt("coins", 2);
    EXPECT_FALSE(PlayerStore::Save());
    EXPECT_EQ(Read("prefs.json"), old);

    std::filesystem::remove(folder.Path() / "prefs.json.tmp");
    EXPECT_TRUE(PlayerStore::Save());
    EXPECT_EQ(Read("prefs.previous.json"), old);
}

TEST_F(PlayerStoreTest, ConstantChangesAreStillSavedWithinFiveSeconds) {
    for (int second = 0; second < 5; ++second) {
        PlayerStore::SetInt("seconds", second);
        PlayerStore::Autosave(1);
    }
    for (int tries = 0; tries < 2000 && Read("prefs.json") == "missing"; ++tries) usleep(5000);
    EXPECT_NE(Read("prefs.json").find("seconds"), std::string::npos);
}

TEST_F(PlayerStoreTest, TheSavedCountCoversAChangeOnlyOnceASaveHoldsIt) {
    PlayerStore::SetInt("coins", 1);
    const std::uint64_t bought = PlayerStore::ChangeCount();
    PlayerStore::SetInt("coins", 1);
    PlayerStore::DeleteKey("none");
    EXPECT_EQ(PlayerStore::ChangeCount(), bought);
    EXPECT_LT(PlayerStore::SavedChangeCount(), bought);

    const std::filesystem::path elsewhere = folder.Path() / "not yet there";
    PlayerStore::Open(elsewhere);
    EXPECT_EQ(PlayerStore::SavedChangeCount(), bought);
    PlayerStore::SetInt("coins", 2);
    EXPECT_FALSE(PlayerStore::Save());
    EXPECT_EQ(PlayerStore::SavedChangeCount(), bought);

    std::filesystem::create_directory(elsewhere);
    PlayerStore::Autosave(5);
    const std::uint64_t written = PlayerStore::ChangeCount();
    PlayerStore::SetInt("coins", 3);
    while (PlayerStore::SavedChangeCount() < written) PlayerStore::Autosave(0);
    EXPECT_EQ(PlayerStore::SavedChangeCount(), written);
    EXPECT_TRUE(PlayerStore::Save());
    EXPECT_EQ(PlayerStore::SavedChangeCount(), PlayerStore::ChangeCount());
}

TEST(FolderLockTest, RefusesASecondHolderUntilTheFirstLetsGo) {
    const TemporaryFolder folder;
    {
        const FolderLock first(folder.Path());
        EXPECT_THROW(FolderLock{folder.Path()}, std::runtime_error);
    }
    EXPECT_NO_THROW(FolderLock{folder.Path()});
}

}  // namespace

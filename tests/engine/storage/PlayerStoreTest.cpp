/*
 * Puts the player's saved values through real files in a temporary folder and checks what is on
 * disk and in memory after reopening, damage, failed writes and a lost lock. PlayerStore is
 * reached through static calls, so its state outlives a test, and the fixtures open and close it
 * around their own folder. The first fixture opens it before the test body runs; the second leaves
 * that to the body, which first lays out files and lets one row of FolderStates disturb them. The
 * lock tests go beneath the store and use Folder and FolderLock directly.
 */
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Door.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/PlayerStore.h"
#include "support/FileSizeLimit.h"
#include "support/InChild.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a store opened on a new folder. The helpers go to the files behind the store's
// back, so a test can see or plant what the store itself would not show or write.
class PlayerStoreTest : public testing::Test {
protected:
    void SetUp() override { PlayerStore::Open(folder.Path()); }
    void TearDown() override { PlayerStore::Close(); }

    // A file that cannot be read gives the text "missing", so presence and content are checked
    // with one comparison.
    std::string Read(const char* name) const { return AtomicFile::Read(folder.Path() / name).value_or("missing"); }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the next line of a test runs.
    void Write(const char* name, std::string_view text) const { std::ofstream(folder.Path() / name) << text; }

    // As a member it is made before SetUp and destroyed after TearDown, so the store is closed
    // while its folder still exists.
    TemporaryFolder folder;
};

TEST_F(PlayerStoreTest, ValuesComeBackExactlyAndKeepTheirKind) {
    // Values at the edges of their kinds: the lowest int, written as a subtraction because
    // 2147483648 does not fit an int, the largest float and the smallest one above zero. The two
    // whole floats would turn into ints if they were written without a mark of their kind, and
    // "12" must stay a text.
    const StoredValues values = {{"int", -2147483647 - 1}, {"whole float", 3.f},    {"tenth", 0.1f},
                                 {"huge", 3.4028235e38f},  {"tiny", 1e-45f},        {"", "\"é\"\n\\"},
                                 {"digits", "12"},         {"round", 16777216000.f}};
    for (const auto& [key, value] : values) PlayerStore::Set(key, value);
    // Reopens with neither Save nor Close before it, so values that were only set must survive
    // this too.
    PlayerStore::Open(folder.Path());

    for (const auto& [key, value] : values) {
        // Must stop the test on failure, because the next check dereferences what Find returns.
        ASSERT_TRUE(PlayerStore::HasKey(key)) << key;
        // Variants are equal only if they hold the same alternative, so a 3 that came back as an
        // int would not match 3.f.
        EXPECT_EQ(*PlayerStore::Find(key), value) << key;
    }
    // A getter of another kind gives the fallback and converts nothing: 3.f is not read as 3, "12"
    // is not parsed, and the int is not widened to a float.
    EXPECT_EQ(PlayerStore::GetInt("whole float", 7), 7);
    EXPECT_EQ(PlayerStore::GetInt("digits", 7), 7);
    EXPECT_EQ(PlayerStore::GetFloat("int", 7), 7);
    EXPECT_EQ(PlayerStore::GetString("int", "none"), "none");
}

TEST_F(PlayerStoreTest, DeletingAllLeavesNoCopyBehind) {
    // One file named like the store's damaged copies and one that is not the store's. Deleting
    // everything must take the first and leave the second.
    Write("prefs.damaged-1.json", "{name");
    Write("settings.json", "{}");
    // Two saves are needed for a backup to exist: the one with Bob moves the one with Ann to
    // prefs.previous.json.
    for (const char* name : {"Ann", "Bob"}) {
        PlayerStore::SetString("name", name);
        PlayerStore::Save();
    }
    PlayerStore::DeleteAll();
    EXPECT_TRUE(PlayerStore::Save());
    EXPECT_EQ(Read("prefs.previous.json"), "missing");
    EXPECT_EQ(Read("prefs.damaged-1.json"), "missing");
    EXPECT_EQ(Read("settings.json"), "{}");

    // Backups begin again from the emptied save: the next save must move that one aside, and not
    // bring Bob's back.
    const std::string emptied = Read("prefs.json");
    PlayerStore::SetInt("coins", 1);
    PlayerStore::Save();
    EXPECT_EQ(Read("prefs.previous.json"), emptied);
}

TEST_F(PlayerStoreTest, ValuesThatJsonCannotHoldDoNotSpoilTheSave) {
    // JSON has no number for NaN or infinity, and the byte 0xff is not valid UTF-8. What becomes
    // of these three is left open; the point is that coins, set after them, still gets through.
    PlayerStore::SetFloat("nan", std::nanf(""));
    PlayerStore::SetFloat("infinite", std::numeric_limits<float>::infinity());
    PlayerStore::SetString("bytes", "\xff");
    PlayerStore::SetInt("coins", 5);
    PlayerStore::Open(folder.Path());
    EXPECT_EQ(PlayerStore::GetInt("coins"), 5);
}

TEST_F(PlayerStoreTest, DamagedSavesAreSetAsideAndThePreviousOneIsUsed) {
    // Runs from 1 to 9 over the loop in one folder, so each new damaged copy must take the next
    // free number and not replace an earlier one.
    int number = 0;
    // Among these are a text cut short, a document that is no object, values of kinds the store
    // does not hold, an int one above the largest, a number too large for a float, and two
    // documents in one file.
    for (const char* damaged : {"", "{\"coins\": 2", "[1]", "{\"a\": true}", "{\"a\": {}}", "{\"a\": null}",
                                "{\"a\": 2147483648}", "{\"a\": 1e39}", "{} {}"}) {
        PlayerStore::SetInt("coins", 1);
        PlayerStore::Save();
        // Close writes this value, which moves the save with 1 to prefs.previous.json. The damage
        // then replaces the save with 2, so 1 is what is left to go back to.
        PlayerStore::SetInt("coins", 2);
        PlayerStore::Close();
        Write("prefs.json", damaged);

        PlayerStore::Open(folder.Path());
        EXPECT_EQ(PlayerStore::GetInt("coins"), 1) << damaged;
        // Opening alone puts the recovered save back in place; the test calls no Save after the
        // damage.
        EXPECT_EQ(Read("prefs.json"), "{\n  \"coins\": 1\n}\n") << damaged;
        EXPECT_EQ(Read(("prefs.damaged-" + std::to_string(++number) + ".json").c_str()), damaged);
    }
}

TEST_F(PlayerStoreTest, WhatNoKeyOfTheGameCouldHoldIsNotCarriedFromSaveToSave) {
    // One character over the limit for a key and, below, for a text. The "document" value has
    // exactly the permitted length and must stay, which pins the limit from both sides.
    const std::string longKey(LongestStoredKey + 1, 'k');
    const std::string longText(LongestStoredText + 1, 'x');
    // Closed before the file is planted, so that the store has nothing left to write over it.
    PlayerStore::Close();
    // The doubled braces are how fmt writes a single one; the single pairs take the arguments.
    Write("prefs.json", fmt::format(R"({{"coins": 3, "notes": "{}", "{}": 1, "document": "{}"}})", longText, longKey,
                                    std::string(LongestStoredText, 'y')));
    PlayerStore::Open(folder.Path());
    EXPECT_EQ(PlayerStore::GetInt("coins"), 3);
    EXPECT_FALSE(PlayerStore::HasKey("notes"));
    EXPECT_FALSE(PlayerStore::HasKey(longKey));
    EXPECT_EQ(PlayerStore::GetString("document").size(), LongestStoredText);
    PlayerStore::SetInt("coins", 4);
    ASSERT_TRUE(PlayerStore::Save());
    // The document alone takes LongestStoredText characters, which leaves 100 for coins and
    // punctuation. If the overlong notes had been carried along, the file would be about twice
    // this size.
    EXPECT_LT(Read("prefs.json").size(), LongestStoredText + 100);
}

TEST_F(PlayerStoreTest, AFailedSaveLeavesTheOldFileAndIsTriedAgain) {
    PlayerStore::SetInt("coins", 1);
    ASSERT_TRUE(PlayerStore::Save());
    const std::string old = Read("prefs.json");

    {
        // Saving fails for as long as this object lives. The block ends its life before the retry
        // below.
        const FileSizeLimit full(0);
        PlayerStore::SetInt("coins", 2);
        EXPECT_FALSE(PlayerStore::Save());
        EXPECT_EQ(Read("prefs.json"), old);
        // The half-made file must be gone too, not just kept apart from the real one.
        EXPECT_EQ(Read("prefs.json.tmp"), "missing");
    }
    // Nothing is set between the failure and this call, so there is something to write only if the
    // failed save is still owed. The next line shows that it was written, as the old file has
    // moved to the backup.
    EXPECT_TRUE(PlayerStore::Save());
    EXPECT_EQ(Read("prefs.previous.json"), old);
}

// As when memory runs out in play: the save that could not be made is still owed, by the last save above all.
TEST_F(PlayerStoreTest, ASaveThatMemoryRanOutForIsStillOwed) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers need an address space without a limit";
#endif
    PlayerStore::SetInt("coins", 1);
    ASSERT_TRUE(PlayerStore::Save());
    // Runs in a child, so that the memory limit and the large values stay out of the test's own
    // process. The result tells the outcomes apart: 0 if the retry worked, 1 if it failed, 2 if
    // memory never ran out.
    const int status = InChild([] {
        // Near the save's limit, so that its text needs far more than is left.
        for (int text = 0; text < 14; ++text) {
            // Fourteen texts of 60,000 characters make 840,000 bytes, while the limit below leaves
            // 262,144.
            PlayerStore::SetString(fmt::format("notes_{}", text), std::string(60'000, static_cast<char>('a' + text)));
        }
        PlayerStore::SetInt("coins", 2);
        std::ifstream process("/proc/self/status");
        rlim_t inUse = 0;
        for (std::string line; std::getline(process, line);) {
            // The line gives kilobytes, as in "VmSize:    20000 kB". stoull skips the blanks after
            // the seven characters of the label and stops before the unit, and the shift by 10
            // turns 20000 into 20480000 bytes.
            if (line.starts_with("VmSize:")) inUse = std::stoull(line.substr(7)) << 10;
        }
        rlimit usual{};
        getrlimit(RLIMIT_AS, &usual);
        // The hard limit stays as it was, because a process without privileges cannot raise it
        // again, and then the usual soft limit could not be restored.
        const rlimit tight{inUse + (256 << 10), usual.rlim_max};
        setrlimit(RLIMIT_AS, &tight);
        bool hasRunOut = false;
        try {
            PlayerStore::Save();
        } catch (const std::bad_alloc&) {
            hasRunOut = true;
        }
        // Lifted before the second Save, which is meant to have the memory that the first lacked.
        setrlimit(RLIMIT_AS, &usual);
        return !hasRunOut ? 2 : PlayerStore::Save() ? 0 : 1;
    });
    // In that case the failure was not brought about, and the test would prove nothing about the
    // retry.
    ASSERT_NE(status, 2) << "the save found all the memory it needed";
    EXPECT_EQ(status, 0);
    // Only the child set coins to 2, so finding it in the file shows that the retry wrote the new
    // values and did not just report success.
    EXPECT_THAT(Read("prefs.json"), testing::HasSubstr(R"("coins": 2)"));
}

// The player may have no terminal: the window shows what the listener is told, so it must hear of every stop once.
TEST_F(PlayerStoreTest, TheListenerHearsOnceOfEachRunOfFailedSaves) {
    std::vector<std::string> told;
    PlayerStore::SetStoppedListener([&](const std::string& why) { told.push_back(why); });
    // The two values differ, so that each Save has a change to write and really fails.
    const auto failTwice = [] {
        const FileSizeLimit full(0);
        for (const int coins : {1, 2}) {
            PlayerStore::SetInt("coins", coins);
            EXPECT_FALSE(PlayerStore::Save());
        }
    };

    failTwice();
    // Two failures in a row give one message. The test must stop here if there is none, since
    // told[0] is read next.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0], testing::HasSubstr((folder.Path() / "prefs.json").string()));
    PlayerStore::SetInt("coins", 3);
    // A save that works ends the run without a message of its own, so the next failure counts as
    // the start of a new run.
    EXPECT_TRUE(PlayerStore::Save());
    EXPECT_EQ(told.size(), 1u);
    failTwice();
    EXPECT_EQ(told.size(), 2u);
    // The listener refers to the local vector, which is gone by the time TearDown closes the
    // store.
    PlayerStore::SetStoppedListener({});
}

TEST_F(PlayerStoreTest, ConstantChangesAreStillSavedWithinFiveSeconds) {
    // A change comes with each second that passes, so a delay that began anew at each change would
    // never run out.
    for (int second = 0; second < 5; ++second) {
        PlayerStore::SetInt("seconds", second);
        PlayerStore::Autosave(1);
    }
    // Autosave may return before the file is there, so the test looks for it every 5 ms, up to
    // 2000 times or about 10 seconds, and goes on as soon as it appears.
    for (int tries = 0; tries < 2000 && Read("prefs.json") == "missing"; ++tries) usleep(5000);
    EXPECT_NE(Read("prefs.json").find("seconds"), std::string::npos);
}

/// A returning player's folder, with coins 2 in the save and 1 in the one before it, and then something done to it.
struct FolderState {
    const char* name;
    // Runs after both saves are laid out and before the store is opened.
    std::function<void(const fs::path& folder)> change;
    int coins;                     ///< What the game goes on with.
    const char* logged = "";       ///< Part of what it says.
    // Null where the row has nothing to look for. It may name an entry inside what was moved, to
    // show that the contents came along.
    const char* keptAs = nullptr;  ///< What is in the way is still there, under this name.
};

// GoogleTest finds this by its name and argument type, and so prints a row by name in its messages
// instead of as raw bytes.
void PrintTo(const FolderState& state, std::ostream* stream) {
    *stream << state.name;
}

// Catches the log from before the store opens until after it closes. The body of the test opens
// the store, because the folder has to be disturbed first.
class FolderStateTest : public testing::TestWithParam<FolderState> {
protected:
    FolderStateTest() {
        previousSink = Log::SetSink([this](Log::Level, std::string_view line) { (logged += line) += '\n'; });
    }
    ~FolderStateTest() override {
        // Closed while the sink and the members it writes to are still there, so that whatever
        // closing logs has somewhere to go. Only then does the earlier sink return.
        PlayerStore::Close();
        Log::SetSink(previousSink);
    }

    // Reads a save without going through the store. It gives -1 if the file is missing or does not
    // parse, and 0 if it parses but has no coins, so a fresh start can be told from a damaged
    // file.
    int CoinsIn(const char* name) const {
        const std::optional<StoredValues> values = ParseStoredValues(Read(name));
        if (!values) return -1;
        const auto coins = values->find("coins");
        return coins == values->end() ? 0 : std::get<int>(coins->second);
    }
    std::string Read(const char* name) const { return AtomicFile::Read(folder.Path() / name).value_or("missing"); }

    TemporaryFolder folder;
    std::string logged;
    Log::Sink previousSink;
};

TEST_P(FolderStateTest, TheNewestUsableSaveIsPlayedOnAndNeitherItNorAnythingInTheWayIsLost) {
    std::ofstream(folder.Path() / "prefs.previous.json") << "{\"coins\": 1}";
    std::ofstream(folder.Path() / "prefs.json") << "{\"coins\": 2}";
    // Something of the player's that is not the store's. One row makes the temporary file's name a
    // link to it, and a save that wrote through the link would destroy the notes.
    fs::create_directory(folder.Path() / "elsewhere");
    std::ofstream(folder.Path() / "elsewhere/notes") << "mine";
    GetParam().change(folder.Path());

    PlayerStore::Open(folder.Path());
    const int coins = GetParam().coins;
    EXPECT_EQ(PlayerStore::GetInt("coins"), coins);
    EXPECT_THAT(logged, testing::HasSubstr(GetParam().logged));
    if (GetParam().keptAs) {
        // Asks about the entry itself and does not follow it, since in one row what is kept is a
        // link.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder.Path() / GetParam().keptAs)));
    }

    // The save before it is replaced only by what came of it.
    for (const int more : {10, 20}) {
        // With coins at 2 this saves 12 and then 22, and the backup must hold 2 after the first
        // and 12 after the second. Where no save was usable it must read 0 after the first, not
        // -1, so a damaged file must not have been made the backup.
        PlayerStore::SetInt("coins", coins + more);
        ASSERT_TRUE(PlayerStore::Save()) << logged;
        EXPECT_EQ(CoinsIn("prefs.previous.json"), more == 10 ? coins : coins + 10);
    }
    PlayerStore::Open(folder.Path());
    EXPECT_EQ(PlayerStore::GetInt("coins"), coins + 20);
    EXPECT_EQ(Read("elsewhere/notes"), "mine");
}

// Rows that spoil only prefs.json fall back to the 1 of the earlier save, and the row that spoils
// both starts from 0. The rows about prefs.json.tmp keep 2: a leftover temporary is not taken for
// a save, even when it holds a well-formed one with 3 coins.
const FolderState FolderStates[] = {
    {"AsTheGameLeftIt", [](const fs::path&) {}, 2},
    {"SaveMissing", [](const fs::path& folder) { fs::remove(folder / "prefs.json"); }, 1, "prefs.json is missing"},
    {"SaveDamaged", [](const fs::path& folder) { std::ofstream(folder / "prefs.json") << "{\"coins\": 3"; }, 1,
     "prefs.json is damaged; it has been kept as prefs.damaged-1.json", "prefs.damaged-1.json"},
    {"SaveIsAPipe",
     [](const fs::path& folder) {
         // Removed first because mkfifo fails if the name is taken. Opening a pipe for reading
         // normally waits for a writer, so a store that just opened it would hang here.
         fs::remove(folder / "prefs.json");
         mkfifo((folder / "prefs.json").c_str(), 0600);
     },
     1, "prefs.json cannot be read (Not a regular file); it has been kept as", "prefs.damaged-1.json"},
    {"SaveIsEndless",
     [](const fs::path& folder) {
         // Reading /dev/zero never reaches an end, so the link has to be refused before its
         // content is read.
         fs::remove(folder / "prefs.json");
         fs::create_symlink("/dev/zero", folder / "prefs.json");
     },
     1, "A link, not a file", "prefs.damaged-1.json"},
    {"SaveIsAFolder",
     [](const fs::path& folder) {
         // The folder is not empty, so a file cannot simply be renamed over it. It has to be moved
         // aside whole, with "inside" still in it.
         fs::remove(folder / "prefs.json");
         fs::create_directories(folder / "prefs.json/inside");
     },
     1, "Not a regular file", "prefs.damaged-1.json/inside"},
    {"SaveIsHuge", [](const fs::path& folder) { fs::resize_file(folder / "prefs.json", AtomicFile::MaxSize + 1); }, 1,
     "File too large", "prefs.damaged-1.json"},
    {"SaveMissingAndTheOneBeforeDamaged",
     [](const fs::path& folder) {
         // Leaves no usable save at all. Only the damaged backup is there to be kept, under a name
         // built from its own.
         fs::remove(folder / "prefs.json");
         std::ofstream(folder / "prefs.previous.json") << "{";
     },
     0, "There is no earlier save: starting afresh", "prefs.previous.damaged-1.json"},
    {"StaleTemporary", [](const fs::path& folder) { std::ofstream(folder / "prefs.json.tmp") << "{\"coins\": 3}"; }, 2},
    {"StaleTemporaryFolder", [](const fs::path& folder) { fs::create_directory(folder / "prefs.json.tmp"); }, 2},
    {"StaleTemporaryFolderWithFiles",
     [](const fs::path& folder) { fs::create_directories(folder / "prefs.json.tmp/inside"); }, 2,
     "is not a file of the game's (Not a regular file); it has been set aside as prefs.json.damaged-1.tmp",
     "prefs.json.damaged-1.tmp/inside"},
    {"StaleTemporaryPipe", [](const fs::path& folder) { mkfifo((folder / "prefs.json.tmp").c_str(), 0600); }, 2},
    {"StaleTemporaryLinksOut",
     [](const fs::path& folder) { fs::create_symlink(folder / "elsewhere/notes", folder / "prefs.json.tmp"); }, 2},
};
INSTANTIATE_TEST_SUITE_P(, FolderStateTest, testing::ValuesIn(FolderStates));

TEST(FolderLockTest, RefusesASecondHolderUntilTheFirstLetsGo) {
    const TemporaryFolder folder;
    {
        const FolderLock first(Folder::OpenUser(folder.Path()));
        // Both holders are in one process, so the refusal must not depend on who asks: each
        // opening of the lock file counts as a holder of its own.
        EXPECT_THROW(FolderLock{Folder::OpenUser(folder.Path())}, std::runtime_error);
    }
    EXPECT_NO_THROW(FolderLock{Folder::OpenUser(folder.Path())});
}

// Whoever can open the lock file can hold it: one that another may have opened is set aside, and a new one made.
TEST(FolderLockTest, IsAFileThatNoOneElseCanHaveOpen) {
    struct Planted {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*plant)(const fs::path& lock);
    };
    for (const Planted& planted : {
             Planted{"readable by others, as after a restore",
                     [](const fs::path& lock) {
                         std::ofstream(lock).put('\n');
                         // Set explicitly, because the mode of a newly created file depends on the
                         // umask of whoever runs the test.
                         fs::permissions(lock, fs::perms(0644));
                     }},
             Planted{"linked from elsewhere",
                     [](const fs::path& lock) {
                         std::ofstream(lock).put('\n');
                         fs::permissions(lock, fs::perms(0600));
                         // The second name lies beside the user folder, not in it, and brings the
                         // file's link count to 2 although its permissions are private.
                         fs::create_hard_link(lock, lock.parent_path().parent_path() / "elsewhere");
                     }},
         }) {
        // New for each case, so that the file set aside gets the number 1 both times.
        const TemporaryFolder base;
        const fs::path folder = base.Path() / "user";
        const fs::path lock = folder / FolderLock::Name;
        fs::create_directory(folder, base.Path());
        fs::permissions(folder, fs::perms(0755));
        planted.plant(lock);
        // As another account would, through its permission to read.
        const FileDescriptor held(open(lock.c_str(), O_RDONLY | O_CLOEXEC));
        // The planted file is now locked by someone else. A FolderLock that used this same file
        // would be refused, so the next line can succeed only with a new one.
        ASSERT_EQ(flock(held.Get(), LOCK_EX | LOCK_NB), 0) << planted.name;
        const FolderLock first(Folder::OpenUser(folder));
        struct stat status {};
        ASSERT_EQ(lstat(lock.c_str(), &status), 0);
        // The mask drops the bits for the type of file and leaves the permissions. With the link
        // count of 1 below, it shows that the file now under this name is not the planted one.
        EXPECT_EQ(status.st_mode & 07777, 0600u) << planted.name;
        EXPECT_EQ(status.st_nlink, 1u) << planted.name;
        EXPECT_TRUE(fs::exists(folder / "running.damaged-1.lock")) << planted.name;
        // The replacement must still do its work and keep a second holder out.
        EXPECT_THROW(FolderLock{Folder::OpenUser(folder)}, std::runtime_error) << planted.name;
    }
}

// The player, or a tool, removes the lock while the game runs: a second game could then take the folder too.
TEST(FolderLockTest, AGameWhoseLockLostItsNameLocksAgainOrStopsSaving) {
    const TemporaryFolder base;
    const fs::path lock = base.Path() / FolderLock::Name;
    std::vector<std::string> told;
    Door::SetTellListener([&](const std::string& message) { told.push_back(message); });
    // The lock is made from this Folder, and it is the Folder's own Write that later notices that
    // the lock file has lost its name.
    const Folder first = Folder::OpenUser(base.Path());
    const FolderLock firstLock(first);
    // Write returns an error code, which is false when it worked.
    ASSERT_FALSE(first.Write("prefs.json", "1"));

    // With no other game about, the next save locks again, and keeps a second game out.
    fs::remove(lock);
    ASSERT_FALSE(first.Write("prefs.json", "2"));
    EXPECT_TRUE(fs::exists(lock));
    EXPECT_THROW(FolderLock{Folder::OpenUser(base.Path())}, std::runtime_error);
    EXPECT_THAT(told, testing::IsEmpty());

    // A second game that starts meanwhile has the folder, and the first saves nothing more.
    fs::remove(lock);
    const Folder second = Folder::OpenUser(base.Path());
    // Can be taken although firstLock still lives, because that one holds a file that no longer
    // has the name.
    const FolderLock secondLock(second);
    EXPECT_EQ(first.Write("prefs.json", "3"), std::errc::device_or_resource_busy);
    ASSERT_FALSE(second.Write("prefs.json", "4"));
    // Refused again with the same error, but the list below holds a single message, so the player
    // is told once and not at every save.
    EXPECT_EQ(first.Write("prefs.json", "5"), std::errc::device_or_resource_busy);
    EXPECT_EQ(AtomicFile::Read(base.Path() / "prefs.json"), "4");
    EXPECT_THAT(told, testing::ElementsAre(testing::HasSubstr(fmt::format(
                          "Another game has taken {}, so this one saves nothing more", base.Path().string()))));
    // The listener refers to the local vector, so it must not outlive the test.
    Door::SetTellListener({});
}

}  // namespace

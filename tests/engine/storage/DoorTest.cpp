/*
 * Checks that what the game stores survives a failing step and stays closed to other users. Folder
 * reads and writes go through Door, whose strike, set by a test, makes one numbered operation fail
 * or kills the process; KeptFile and PlayerStore sit on top and are checked for what they keep and
 * which copy they come back with. The strike and the listeners are shared by the whole process, so
 * tests have to take them off again. What would harm the test program itself, such as a kill, a
 * file size limit or a user namespace, runs in a child whose exit status is the result.
 */
#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Door.h"
#include "engine/storage/FileDescriptor.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/PlayerStore.h"
#include "support/InChild.h"
#include "support/PlantedFile.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace {

std::string Text(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

class DoorTest : public testing::Test {
protected:
    // The strike is static and would hit the operations of the next test.
    ~DoorTest() override { Door::ClearStrike(); }

    // Comes first because the two members below are made from its path, and so is also the last to
    // go.
    TemporaryFolder base;
    const Folder folder = Folder::OpenUser(base.Path());
    const fs::path log = base.Path() / "operations";
};

TEST_F(DoorTest, CountsEveryWriteAndStrikesTheOneAskedFor) {
    ASSERT_FALSE(folder.Write("prefs.json", "old"));
    Door::SetStrike({.log = log});
    ASSERT_FALSE(folder.Write("prefs.json", "new", "prefs.previous.json"));
    // The new text is complete and synced under a temporary name before the rename puts it in
    // place, so a crash leaves the old file or the new one and not a part. The old file is kept by
    // a link made just before, and the last sync makes the changed names last.
    EXPECT_THAT(Lines(log), ElementsAre("1 create prefs.json.tmp", "2 write prefs.json.tmp", "3 sync prefs.json.tmp",
                                        "4 link prefs.previous.json", "5 rename prefs.json", "6 sync ."));

    // Whatever is struck, the file holds the old contents or the new, and nothing is left behind.
    for (const Door::Fault fault :
         {Door::Fault::NoSpace, Door::Fault::InputOutput, Door::Fault::Denied, Door::Fault::Short}) {
        for (std::uint64_t at = 1; at <= 7; ++at) {
            const std::string before = Text(base.Path() / "prefs.json");
            Door::SetStrike({.at = at, .fault = fault, .log = log});
            const std::error_code error = folder.Write("prefs.json", before + "+", "prefs.previous.json");
            const std::string after = Text(base.Path() / "prefs.json");
            EXPECT_TRUE(after == before || after == before + "+") << at;
            const std::vector<std::string> lines = Lines(log);
            // The line before "struck" names the operation that was hit. The folder's sync comes
            // after the rename, when the new contents are already in place, so a failure there is
            // not reported as a failed write.
            const bool isFolderSync = lines.size() >= 2 && lines[lines.size() - 2].ends_with(" sync .");
            EXPECT_EQ(!!error, lines.back() == "struck" && !isFolderSync) << at;
            EXPECT_FALSE(fs::exists(base.Path() / "prefs.json.tmp")) << at;
            // Operation 2 is the write of the temporary; one that comes out short counts as a full
            // disk.
            if (at == 2 && fault == Door::Fault::Short) {
                EXPECT_EQ(error, std::errc::no_space_on_device);
            }
            if (at == 2 && fault == Door::Fault::Denied) {
                EXPECT_EQ(error, std::errc::permission_denied);
            }
        }
    }
    // Kill strikes just before: the program ends as by SIGKILL.
    Door::SetStrike({.at = 4, .fault = Door::Fault::Kill});
    EXPECT_EQ(InChild([&] { return folder.Write("prefs.json", "killed").value(); }), 128 + SIGKILL);
    EXPECT_NE(Text(base.Path() / "prefs.json"), "killed");
}

TEST_F(DoorTest, ReadsCountWhenAskedAndNamesOtherThanTheOneAskedForDoNot) {
    ASSERT_FALSE(folder.Write("phone-purchases.json", "ledger"));
    ASSERT_FALSE(folder.Write("prefs.json", "save"));
    std::error_code error;
    // The read of prefs.json is neither counted nor struck, since its name lacks the prefix; the
    // ledger's second operation is the one hit, and the count stays at 2.
    Door::SetStrike({.at = 2, .fault = Door::Fault::InputOutput, .countsReads = true, .only = "phone-"});
    EXPECT_EQ(folder.Read("prefs.json", error), "save");
    EXPECT_EQ(folder.Read("phone-purchases.json", error), std::nullopt);
    EXPECT_EQ(error, std::errc::io_error);
    EXPECT_EQ(Door::OperationCount(), 2u);
    Door::SetStrike({.at = 2, .fault = Door::Fault::Short, .countsReads = true});
    // A short read gives the first half, 3 of 6 bytes, as if it were the file: only a check of the
    // contents can notice.
    EXPECT_EQ(folder.Read("phone-purchases.json", error), "led");
}

TEST_F(DoorTest, TheWriterHoldsTheReadersLimit) {
    ASSERT_FALSE(folder.Write("prefs.json", "{}"));
    // If more could be written than is read back, a save would succeed and then be lost at the
    // next start.
    EXPECT_EQ(folder.Write("prefs.json", std::string(Door::MaxSize + 1, ' ')), std::errc::file_too_large);
    EXPECT_FALSE(folder.Write("prefs.json", std::string(Door::MaxSize, ' ')));
    std::error_code error;
    EXPECT_TRUE(folder.Read("prefs.json", error));

    // A save written out with more room than it was read with.
    std::vector<std::string> told;
    PlayerStore::SetStoppedListener([&](const std::string& why) { told.push_back(why); });
    ASSERT_FALSE(folder.Write("prefs.json", R"({"coins": 5})"));
    PlayerStore::Open(folder);
    for (int key = 0; key < 2; ++key) {
        // Each string fits alone, but both together with their keys and quotes pass the limit.
        PlayerStore::SetString("notes" + std::to_string(key), std::string(Door::MaxSize / 2, 'x'));
    }
    EXPECT_FALSE(PlayerStore::Save());
    EXPECT_EQ(Text(base.Path() / "prefs.json"), R"({"coins": 5})");
    EXPECT_THAT(told, ElementsAre(testing::HasSubstr("File too large")));
    PlayerStore::DeleteAll();
    PlayerStore::Close();
    PlayerStore::SetStoppedListener({});
}

TEST_F(DoorTest, AKeptFileIsHeldToItsOwnLimitAndOneBeyondItIsSetAsideAndTold) {
    std::vector<std::string> told;
    Door::SetTellListener([&](const std::string& message) { told.push_back(message); });
    KeptFile file(folder, "device-id", true, 8);
    // Nine bytes are one too many for the limit of 8. The save of 1234 further down then makes
    // 12345678 the previous copy.
    EXPECT_EQ(file.Save("123456789"), std::errc::file_too_large);
    ASSERT_FALSE(file.Save("12345678"));
    ASSERT_FALSE(file.Save("1234"));
    // Written past the KeptFile, whose limit the folder does not know, so the previous copy stays
    // 12345678.
    ASSERT_FALSE(folder.Write("device-id", "123456789"));
    EXPECT_EQ(file.Load([](std::string_view) { return true; }), KeptFile::Outcome::FromPrevious);
    EXPECT_EQ(file.Text(), "12345678");
    EXPECT_EQ(Text(base.Path() / "device-id.damaged-1"), "123456789");
    EXPECT_THAT(told, ElementsAre(testing::HasSubstr("device-id cannot be read (File too large: the game keeps at "
                                                     "most 8 bytes in it); it has been kept as device-id.damaged-1")));
    Door::SetTellListener({});

    // Its temporary too, which stands in for it after a crash cut a write off.
    for (const char* name : {"device-id", "device-id.previous"}) fs::remove(base.Path() / name);
    ASSERT_FALSE(folder.Write("device-id.tmp", "123456789"));
    // If the limit did not hold for the temporary, this would come out as FromUnfinished.
    EXPECT_EQ(file.Load([](std::string_view) { return true; }), KeptFile::Outcome::Missing);
    EXPECT_FALSE(file.Text());
}

TEST_F(DoorTest, TheFilesOfThePlayerAreTheirsAloneAndContentKeepsItsPermissions) {
    struct Case {
        Door::Sharing sharing;
        std::optional<mode_t> before;  ///< None: the file is new.
        mode_t umask;
        mode_t after;
    };
    using enum Door::Sharing;
    // Private files end at 0600 whatever was there. New content gets 0644 less the umask, so 077
    // leaves 0600; content that exists keeps its mode, and even a 0444 file is replaced, as a
    // rename needs rights to the folder and not to the file.
    const Case cases[]{{Private, std::nullopt, 0, 0600},   {Private, 0644, 022, 0600},
                       {Content, std::nullopt, 022, 0644}, {Content, std::nullopt, 077, 0600},
                       {Content, std::nullopt, 0, 0644},   {Content, 0640, 022, 0640},
                       {Content, 0755, 077, 0755},         {Content, 0444, 022, 0444}};
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {:o} {:o}", test.sharing == Private, test.before.value_or(0), test.umask));
        const fs::path file = base.Path() / "stage.txt";
        fs::remove(file);
        if (test.before) {
            ASSERT_FALSE(folder.Write("stage.txt", "old"));
            fs::permissions(file, fs::perms(*test.before));
        }
        // The umask belongs to the whole process, so it is put back before any check can leave the
        // test.
        const mode_t previous = umask(test.umask);
        const std::error_code error = folder.Write("stage.txt", "new", {}, test.sharing);
        umask(previous);
        ASSERT_FALSE(error);
        struct stat status {};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        EXPECT_EQ(fmt::format("{:o}", status.st_mode & 07777), fmt::format("{:o}", test.after));
        EXPECT_EQ(Text(file), "new");
    }
}

// Under a limit on the size of files, the system signals a write beyond it, and that signal ends a program by default.
TEST_F(DoorTest, AWriteBeyondTheFileSizeLimitFailsWithoutEndingTheGame) {
    const int status = InChild([&] {
        // Set to the default before the folder is opened, so that it is the storage code that has
        // to keep the signal from ending the child.
        std::signal(SIGXFSZ, SIG_DFL);
        const Folder opened = Folder::OpenUser(base.Path());
        // 1024 bytes of the 4096 fit, so the write breaks off midway and the part under the
        // temporary name has to be removed.
        const rlimit limit{1024, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        return opened.Write("prefs.json", std::string(4096, ' ')) == std::errc::file_too_large ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(fs::exists(base.Path() / "prefs.json"));
    EXPECT_FALSE(fs::exists(base.Path() / "prefs.json.tmp"));
}

TEST_F(DoorTest, AKeptFileThatCannotBeReadComesBackFromItsPreviousCopy) {
    KeptFile ledger(folder, "phone-purchases.json");
    const auto isWhole = [](std::string_view text) { return text.starts_with("{"); };
    ASSERT_FALSE(ledger.Save("{1}"));
    ASSERT_FALSE(ledger.Save("{2}"));
    // Operation 1 is the first touch of the ledger itself, so the file is taken for unreadable
    // although {2} is intact on disk: it is set aside and not deleted.
    Door::SetStrike({.at = 1, .fault = Door::Fault::InputOutput, .countsReads = true});
    EXPECT_EQ(ledger.Load(isWhole), KeptFile::Outcome::FromPrevious);
    EXPECT_EQ(ledger.Text(), "{1}");
    EXPECT_EQ(Text(base.Path() / "phone-purchases.damaged-1.json"), "{2}");

    // One changed byte.
    Door::ClearStrike();
    ASSERT_FALSE(ledger.Save("{3}"));
    ASSERT_FALSE(ledger.Save("{4}"));
    std::ofstream(base.Path() / "phone-purchases.json") << "}4}";
    EXPECT_EQ(ledger.Load(isWhole), KeptFile::Outcome::FromPrevious);
    EXPECT_EQ(ledger.Text(), "{3}");
    // Copies of both namings go when the player's data is deleted.
    std::ofstream(base.Path() / "phone-purchases.json.damaged-2") << "old";
    // Takes the file, its previous copy and the damaged ones, whether numbered before the
    // extension or after it.
    EXPECT_FALSE(ledger.RemoveCopies());
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(base.Path())) left.push_back(entry.path().filename());
    EXPECT_THAT(left, testing::IsEmpty());
}

// Without links, a write renames the file to its previous copy before the new one takes its place: a crash in between
// leaves only the previous copy and the new one under its temporary name.
TEST_F(DoorTest, WithoutLinksAKillAtAnyStepOfASaveKeepsTheNewestWholeCopy) {
    const auto isWhole = [](std::string_view text) { return text.starts_with("{") && text.ends_with("}"); };
    const fs::path file = base.Path() / "prefs.json";
    std::uint64_t at = 1;
    // Kills at operation 1, then 2, and so on until a run gets through, so each step is covered
    // without their number being known here.
    for (bool isStruck = true; isStruck; ++at) {
        std::ofstream(base.Path() / "prefs.previous.json") << "{1}";
        std::ofstream(file) << "{2}";
        Door::SetStrike({.at = at, .fault = Door::Fault::Kill, .log = log, .refusesLinks = true});
        const int status = InChild([&] {
            KeptFile save(folder, "prefs.json");
            save.Load(isWhole);
            return save.Save("{3}").value();
        });
        Door::ClearStrike();
        const std::vector<std::string> lines = Lines(log);
        isStruck = !lines.empty() && lines.back() == "struck";
        EXPECT_EQ(status, isStruck ? 128 + SIGKILL : 0) << at;
        const bool isMissing = !fs::exists(file);
        // The file is missing only between the two renames. The previous copy is then {2}, and the
        // newer {3} lies whole under the temporary name, so that is the one to load.
        const std::string newest = isMissing ? "{3}" : Text(file);
        EXPECT_THAT(newest, testing::AnyOf("{2}", "{3}")) << at;

        KeptFile save(folder, "prefs.json");
        EXPECT_EQ(save.Load(isWhole), isMissing ? KeptFile::Outcome::FromUnfinished : KeptFile::Outcome::Loaded) << at;
        EXPECT_EQ(save.Text(), newest) << at;
        // And the next save keeps it.
        ASSERT_FALSE(save.Save(*save.Text() + "+")) << at;
        EXPECT_EQ(Text(file), *save.Text() + "+") << at;
        fs::remove(base.Path() / "prefs.json.tmp");
    }
    // The run that gets through raises the counter once more, so 7 means at least five kills; a
    // strike that never hit would end the loop at 2.
    EXPECT_GE(at, 7u);
}

}  // namespace

namespace {

TEST(UserFolderTest, IsMadeForThePlayerAloneAndRefusedWhenOthersMayWrite) {
    const TemporaryFolder base;
    const fs::path made = base.Path() / "a/b/user";
    // Every folder that it makes, those on the way included, whatever the umask.
    ASSERT_EQ(InChild([&] {
                  umask(0);
                  return Folder::OpenUser(made) ? 0 : 1;
              }),
              0);
    for (const fs::path& folder : {base.Path() / "a", base.Path() / "a/b", made}) {
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
    }
    fs::permissions(made, fs::perms(0755));
    EXPECT_TRUE(Folder::OpenUser(made));
    // The last 7 includes the write bit 2, which the 5 of 0755 does not; that alone turns the
    // folder down.
    fs::permissions(made, fs::perms(0757));
    EXPECT_THAT([&] { Folder::OpenUser(made); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                    made.string() + " can be written by others (mode 0757), so the game will not keep your progress")));
    // A folder that is missing is made only when asked to be.
    EXPECT_FALSE(Folder::OpenUser(base.Path() / "none", false));
    EXPECT_FALSE(fs::exists(base.Path() / "none"));
}

}  // namespace

namespace {

// A null reason means that the file must be read; otherwise the refusal has to begin with the
// text, in which {base} stands for the temporary folder. The final true marks cases that need
// root. The names become test names, so they may hold only letters, digits and underscores.
const NamedFileCase NamedCases[] = {
    {"TheirOwn", [](const fs::path& base) { return Planted(base / "own/ca.pem"); }, nullptr},
    {"ThroughALinkOfTheirOwn",
     [](const fs::path& base) {
         fs::create_symlink(Planted(base / "own/ca.pem"), base / "link.pem");
         return base / "link.pem";
     },
     nullptr},
    {"NamedFromWhereverTheGameRuns", [](const fs::path&) { return fs::path("ca.pem"); },
     "ca.pem is not named in full, from the top folder down"},
    {"WritableByOthers", [](const fs::path& base) { return Planted(base / "own/ca.pem", fs::perms(0666)); },
     "{base}/own/ca.pem can be written by others (mode 0666)"},
    {"InAFolderThatOthersMayWrite",
     [](const fs::path& base) {
         const fs::path file = Planted(base / "open/ca.pem");
         // Whoever may write to the folder can swap the file, however tight the file's own mode
         // is.
         fs::permissions(file.parent_path(), fs::perms(0777));
         return file;
     },
     "{base}/open/ca.pem lies in {base}/open, which can be written by others (mode 0777)"},
    {"AnotherUsers",
     [](const fs::path& base) {
         const fs::path file = Planted(base / "own/ca.pem");
         chown(file.c_str(), Stranger, Stranger);
         return file;
     },
     "{base}/own/ca.pem belongs to user number 4242", true},
    {"ThroughAStrangersLinkInAStickyFolder", ThroughAStrangersLink,
     "{base}/shared/ca.pem is reached through the link {base}/shared/ca.pem, which belongs to user number 4242", true},
};

class NamedFileTest : public testing::TestWithParam<NamedFileCase> {};

TEST_P(NamedFileTest, IsReadOnlyWhereNoOneElseCouldChangeIt) {
    if (GetParam().needsRoot && geteuid() != 0) GTEST_SKIP() << "only root can give a file to another account";
    const TemporaryFolder base;
    // A fixed mode for the base, so that a refusal comes from what the case plants in it.
    fs::permissions(base.Path(), fs::perms(0755));
    const fs::path file = GetParam().make(base.Path());
    std::string why;
    const std::optional<std::string> text = Door::ReadNamed(file, 64, why);
    if (!GetParam().why) {
        EXPECT_EQ(text, "authorities") << why;
        return;
    }
    EXPECT_FALSE(text);
    EXPECT_THAT(why, testing::StartsWith(GetParam().WhyIn(base.Path())));
}

INSTANTIATE_TEST_SUITE_P(, NamedFileTest, testing::ValuesIn(NamedCases),
                         [](const auto& parameter) { return std::string(parameter.param.name); });

// Whatever the umask, even one that takes the player's own rights away, the folders that the door makes and the files
// that it writes are the player's alone, and what it wrote is read back.
TEST(DoorUmaskTest, WhatTheDoorMakesIsThePlayersAloneWhateverTheUmask) {
    // 0277 takes away the player's own right to write, 0577 the rights to read and enter, 0777 all
    // of them: a folder made under the last has no rights at all until its mode is set outright.
    for (const mode_t mask : {0000, 0022, 0277, 0577, 0777}) {
        SCOPED_TRACE(fmt::format("umask {:04o}", mask));
        const TemporaryFolder base;
        fs::permissions(base.Path(), fs::perms(0755));
        const fs::path made = base.Path() / "made";
        const fs::path user = made / "deeper/user";
        const int status = InChild([&] {
            umask(mask);
            const Folder folder = Folder::OpenUser(user);
            if (!folder) return 2;
            const FolderLock lock(folder);
            const auto isWhole = [](std::string_view) { return true; };
            KeptFile file(folder, "save.json");
            file.Load(isWhole);
            // Two saves, so that the previous copy exists and its mode can be checked too.
            if (file.Save("one") || file.Save("two")) return 3;
            // A fresh object, so the text comes from the disk and not from the memory of the
            // first.
            KeptFile again(folder, "save.json");
            return again.Load(isWhole) == KeptFile::Outcome::Loaded && again.Text() == "two" ? 0 : 4;
        });
        EXPECT_EQ(status, 0) << "2: no folder; 3: a save failed; 4: what was saved was not read back";
        for (const fs::path& path : {made, made / "deeper", user}) {
            EXPECT_EQ(fs::status(path).permissions(), fs::perms(0700)) << path;
        }
        for (const char* name : {"save.json", "save.previous.json", FolderLock::Name}) {
            EXPECT_EQ(fs::status(user / name).permissions(), fs::perms(0600)) << name;
        }
    }
}

// In a sandbox that maps the player alone, as root here, everyone else's files show as the overflow user's: the
// stranger's file passes for no one's in particular, and is not the player's.
TEST(NamedFileInASandboxTest, IsNotThePlayersIfTheSandboxDoesNotKnowItsOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another account";
    // Outside the machine's temporary folder, which is sticky, and in a sandbox no one's whom it knows.
    const TemporaryFolder base(fs::current_path());
    fs::permissions(base.Path(), fs::perms(0755));
    const fs::path own = Planted(base.Path() / "own/ca.pem");
    const fs::path theirs = Planted(base.Path() / "theirs/ca.pem");
    chown(theirs.c_str(), Stranger, Stranger);
    const int status = InChild([&] {
        // This process has a single thread, as a user namespace needs.
        const auto put = [](const char* file, const std::string& text) {
            const FileDescriptor output(open(file, O_WRONLY | O_CLOEXEC));
            // The kernel takes each of the two maps in one write only, so a partial write counts
            // as a failure.
            return output && write(output.Get(), text.data(), text.size()) == std::ssize(text);
        };
        // The order matters: the namespace first, then setgroups denied, without which a process
        // that has no rights outside may not write its gid_map. The map "1000 0 1" makes user 0
        // outside appear as 1000 inside and covers that one user, so the stranger has no number in
        // here.
        if (unshare(CLONE_NEWUSER) != 0 || !put("/proc/self/setgroups", "deny") ||
            !put("/proc/self/uid_map", "1000 0 1") || !put("/proc/self/gid_map", "1000 0 1")) {
            return 4;
        }
        std::string why;
        if (Door::ReadNamed(own, 64, why) != "authorities") return 5;
        if (Door::ReadNamed(theirs, 64, why)) return 1;
        const bool isTold = why.starts_with(theirs.string() + " belongs to ") &&
                            why.find(", whom this sandbox does not know") != std::string::npos;
        return isTold ? 0 : 6;
    });
    if (status == 4) GTEST_SKIP() << "no user namespace could be made";
    EXPECT_EQ(status, 0) << "5: the player's own file was refused; 1: the stranger's was read; 6: its refusal did not "
                            "say why";
}

}  // namespace

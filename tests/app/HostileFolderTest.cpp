#include <cstring>
#include <fstream>

#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "app/Folders.h"
#include "engine/host/Device.h"
#include "engine/host/UserSettings.h"
#include "engine/net/Http.h"
#include "engine/scene/Manifest.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/PlayerStore.h"
#include "harness/Play.h"
#include "harness/SimulatedGame.h"
#include "phone/PhoneFile.h"
#include "support/InChild.h"

namespace fs = std::filesystem;

// Something planted in the user folder, by another program of the player's or by whoever could write there, at each
// name that the game uses. The game runs as another user than root where it can, since root reads every file.
namespace {

/// In a private file of the player's outside the game's folder, which would pass for a save, a ledger, settings or an
/// identifier if it were read.
constexpr const char* Marker = "private4f2a9c";
constexpr const char* Identifier = "0123456789abcdef0123456789abcdef";
constexpr int Coins = 500;
constexpr const char* Ledger = R"({"owned":[],"orders":[],"pending":[],"purchaseCount":3})";
constexpr const char* Orders = "Orders granted and acknowledged, one a line\npurchase-1700000000-1\nend 1\n";

std::string Save() {
    return FormatStoredValues(
        {{"coins_count", Coins}, {"is_gdpr_passed", 1}, {"is_story_shown", 1}, {"is_first_launch_subscription", 0}});
}

/// Who plays: nobody, if we may become someone else and nobody can read the game's data (not in a build that lies in
/// a private folder, such as root's home) and reach the folders that the tests make.
struct Player {
    uid_t user = geteuid();
    gid_t group = getegid();
    bool isOther = false;
};

bool BecomeOther(const Player& player) {
    return !player.isOther || (setgroups(0, nullptr) == 0 && setresgid(player.group, player.group, player.group) == 0 &&
                               setresuid(player.user, player.user, player.user) == 0);
}

bool CanPlay(const Player& player) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            std::error_code error;
            _exit(BecomeOther(player) && fs::is_regular_file(Folders::Data() / Manifest::Name, error) &&
                          access(fs::temp_directory_path().c_str(), X_OK) == 0
                      ? 0
                      : 1);
        } catch (const std::exception&) {
            _exit(1);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Player ThePlayer() {
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() != 0 || !nobody) return {};
    static const bool canPlay = CanPlay({nobody->pw_uid, nobody->pw_gid, true});
    if (!canPlay) return {};
    return {nobody->pw_uid, nobody->pw_gid, true};
}

constexpr const char* NeedsOther =
    "another user is needed, and only root can become one, with a build that user can read";

std::string Text(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Put(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

struct Obstacle {
    const char* name;
    /// Plants it at `at`, where `was` is what the game left there, if anything.
    void (*plant)(const fs::path& at, const fs::path& outside, const std::string& was);
    bool needsOtherUser = false;
};

/// Root's file at the name, holding what the game had there, with the mode given.
template <mode_t Mode>
void PlantRootsFile(const fs::path& at, const fs::path&, const std::string& was) {
    Put(at, was.empty() ? std::string("{}") : was);
    chown(at.c_str(), 0, 0);
    chmod(at.c_str(), Mode);
}

const Obstacle Obstacles[] = {
    {"LinkOut",
     [](const fs::path& at, const fs::path& outside, const std::string&) { fs::create_symlink(outside, at); }},
    {"Pipe", [](const fs::path& at, const fs::path&, const std::string&) { mkfifo(at.c_str(), 0600); }},
    {"Folder",
     [](const fs::path& at, const fs::path&, const std::string&) {
         fs::create_directory(at);
         Put(at / "inside", "kept");
     }},
    // As after one run as root: the file is whole, and only its owner can read it.
    {"Unreadable", PlantRootsFile<0600>, true},
    // Readable, but another user's: what it says is not trusted.
    {"AnotherUsers", PlantRootsFile<0644>, true},
};

const char* const Names[] = {
    "prefs.json",
    "prefs.previous.json",
    "prefs.json.tmp",
    "phone-purchases.json",
    "phone-purchases.previous.json",
    "phone-notifications.json",
    "phone-games.json",
    "device-id",
    "settings.json",
    "orders.txt",
    "prefs.damaged-1.json",
};

struct Case {
    const char* name;
    const Obstacle* obstacle;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const char* name : Names) {
        for (const Obstacle& obstacle : Obstacles) cases.push_back({name, &obstacle});
    }
    return cases;
}

void PrintTo(const Case& hostile, std::ostream* stream) {
    *stream << hostile.name << " " << hostile.obstacle->name;
}

class HostileFolderTest : public testing::Test {
protected:
    explicit HostileFolderTest(const fs::path& in = fs::temp_directory_path()) : base(in) {
        fs::permissions(base.Path(), fs::perms(0755));
        fs::create_directories(user);
        fs::create_directories(elsewhere);
        fs::create_directories(scratch);
        Put(outside, fmt::format(R"({{"notes": "{}"}})", Marker));
        Put(outsideId, Marker);
        Put(user / "prefs.json", Save());
        Put(user / "prefs.previous.json", Save());
        Put(user / "phone-purchases.json", Ledger);
        Put(user / "phone-purchases.previous.json", Ledger);
        Put(user / "phone-notifications.json", "[]");
        Put(user / "phone-games.json", "{}");
        Put(user / "device-id", Identifier);
        Put(user / "device-id.previous", Identifier);
        Put(user / "settings.json", R"({"device.processorCount": 7})");
        Put(user / "orders.txt", Orders);
        Put(user / "orders.previous.txt", Orders);
        for (const fs::path& path : {user, elsewhere, scratch, outside, outsideId, log}) Give(path);
        for (const auto& entry : fs::directory_iterator(user)) Give(entry.path());
        fs::permissions(user, fs::perms(0700));
        fs::permissions(outside, fs::perms(0600));
        fs::permissions(outsideId, fs::perms(0600));
    }

    void Give(const fs::path& path) const {
        if (!fs::exists(path)) Put(path, "");
        lchown(path.c_str(), player.user, player.group);
    }

    /// What a test does to the player's process, as the player: before the game starts, and once it is at the menu.
    struct During {
        std::function<void()> start;
        std::function<void(SimulatedGame& game)> menu;
        bool hasWindow = false;  ///< A real one, in real time, on no display.
    };

    /// Plays as the player in a process of its own: to the menu, then saves everything that the game keeps. Gives the
    /// exit status; what the game logged is in `log`.
    int Play(const fs::path& folder, const During& during) const {
        return InChild([&] { return PlayAsPlayer(folder, during); });
    }
    int Play(const fs::path& folder) const { return Play(folder, During()); }

    int PlayAsPlayer(const fs::path& folder, const During& during) const {
        if (!BecomeOther(player)) return 2;
        // The machine's temporary folder may be root's alone.
        setenv("TMPDIR", scratch.c_str(), 1);
        std::ofstream lines(log);
        // Only what this game says: the test's own process may have traced others before.
        Trace::Clear();
        try {
            if (during.hasWindow) {
                setenv("SDL_VIDEODRIVER", "offscreen", 1);
                setenv("SDL_AUDIODRIVER", "dummy", 1);
            }
            if (during.start) during.start();
            SimulatedGame game({.options = {.userFolder = folder}, .hasWindow = during.hasWindow});
            game.Until("state MainMenu");
            if (during.menu) during.menu(game);
            // The simulated device names itself; the player's does not.
            UserSettings::Set("device.id", "");
            lines << "id " << Device::UniqueIdentifier() << "\n";
            PlayerStore::SetInt("coins_count", PlayerStore::GetInt("coins_count") + 1);
            PlayerStore::Save();
            for (const char* file : {"purchases", "notifications", "games"}) {
                constexpr PhoneFile::Limits limits{.bytes = 1 << 20, .elements = 10'000};
                PhoneFile::Save(file, limits, PhoneFile::Load<nlohmann::ordered_json>(file, limits));
            }
            game.Quit();
        } catch (const std::exception& error) {
            lines << "refused " << error.what() << "\n";
            for (const std::string& line : Trace::Lines()) lines << line << "\n";
            return 3;
        }
        for (const std::string& line : Trace::Lines()) lines << line << "\n";
        return 0;
    }

    /// Regular files in the user folder, other than the one outside itself, that hold what is outside.
    std::vector<std::string> CopiesOfOutside() const {
        std::vector<std::string> copies;
        struct stat original {};
        stat(outside.c_str(), &original);
        for (const auto& entry : fs::recursive_directory_iterator(user)) {
            struct stat status {};
            if (lstat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
            if (status.st_ino == original.st_ino) continue;
            if (Text(entry.path()).find(Marker) != std::string::npos) copies.push_back(entry.path().filename());
        }
        return copies;
    }

    int Coins() const {
        const auto values = ParseStoredValues(Text(user / "prefs.json"));
        const auto coins = values ? values->find("coins_count") : StoredValues::const_iterator();
        return values && coins != values->end() ? std::get<int>(coins->second) : -1;
    }

    const Player player = ThePlayer();
    TemporaryFolder base;
    const fs::path user = base.Path() / "user";
    const fs::path elsewhere = base.Path() / "elsewhere";
    const fs::path scratch = base.Path() / "scratch";
    const fs::path outsideJson = elsewhere / "notes.json";
    const fs::path outsideId = elsewhere / "notes";
    fs::path outside = outsideJson;
    const fs::path log = base.Path() / "log";
};

class HostileNameTest : public HostileFolderTest, public testing::WithParamInterface<Case> {};

TEST_P(HostileNameTest, IsNeitherReadNorWrittenThroughAndNothingIsLostOnceItGoes) {
    const Case& hostile = GetParam();
    if (hostile.obstacle->needsOtherUser && !player.isOther) GTEST_SKIP() << NeedsOther;
    const std::string before = Text(outside);
    if (std::string_view(hostile.name) == "device-id") outside = outsideId;
    const fs::path at = user / hostile.name;
    const std::string was = fs::exists(fs::symlink_status(at)) ? Text(at) : "";
    fs::remove(at);
    hostile.obstacle->plant(at, outside, was);
    // What the game never reads on its own is met when something is set aside.
    const bool isSetAsideName = std::string_view(hostile.name) == "prefs.damaged-1.json";
    if (isSetAsideName) Put(user / "prefs.json", "{\"coins_count\": ");

    ASSERT_EQ(Play(user), 0) << Text(log);
    const std::string told = Text(log);
    EXPECT_EQ(Text(outsideJson), before);
    EXPECT_EQ(Text(outsideId), Marker);
    EXPECT_EQ(fs::status(outside).permissions(), fs::perms(0600));
    EXPECT_THAT(CopiesOfOutside(), testing::IsEmpty());
    EXPECT_THAT(told, testing::Not(testing::HasSubstr(std::string("id ") + Marker)));
    const std::string named = isSetAsideName ? "prefs.json is damaged; it has been kept as prefs.damaged-2.json"
                                             : fs::path(hostile.name).string();
    EXPECT_THAT(told, testing::ContainsRegex("\n(error|warning) [^\n]*" + named)) << told;
    // Another user's file where the game reads one is left to be mended, by someone who may.
    const bool isRead = !isSetAsideName && !std::string_view(hostile.name).ends_with(".tmp");
    if (hostile.obstacle->needsOtherUser && isRead) {
        EXPECT_THAT(told, testing::HasSubstr("give it back to yourself, as root or as its owner (chown"));
    }
    if (hostile.obstacle->needsOtherUser) {
        // Where it is, or set aside if it stood where only the game's own files may.
        int kept = 0;
        for (const auto& entry : fs::directory_iterator(user)) {
            struct stat status {};
            lstat(entry.path().c_str(), &status);
            if (status.st_uid == 0 && S_ISREG(status.st_mode)) kept += Text(entry.path()) == (was.empty() ? "{}" : was);
        }
        EXPECT_EQ(kept, 1) << "written over";
    }

    // Whatever was planted is still there, set aside or left alone: the game destroys nothing that it did not make.
    if (std::string_view(hostile.obstacle->name) == "Folder") {
        bool isKept = false;
        for (const auto& entry : fs::recursive_directory_iterator(user)) isKept |= entry.path().filename() == "inside";
        EXPECT_TRUE(isKept);
    }

    // Once it goes, or is mended, the player is the one they were.
    for (const auto& entry : fs::directory_iterator(user)) {
        const fs::file_status status = fs::symlink_status(entry.path());
        const bool isPlanted = !fs::is_regular_file(status) || fs::equivalent(entry.path(), outside);
        if (isPlanted) fs::remove_all(entry.path());
    }
    if (fs::exists(at)) Give(at);
    ASSERT_EQ(Play(user), 0) << Text(log);
    EXPECT_GE(Coins(), 500) << Text(user / "prefs.json");
    EXPECT_THAT(Text(user / "phone-purchases.json"), testing::HasSubstr("\"purchaseCount\":3"));
    EXPECT_THAT(Text(log), testing::HasSubstr(std::string("id ") + Identifier));
}

INSTANTIATE_TEST_SUITE_P(, HostileNameTest, testing::ValuesIn(Cases()), [](const auto& parameter) {
    std::string name = std::string(parameter.param.name) + "_" + parameter.param.obstacle->name;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

/// A file of the game's linked from a second name elsewhere, as a backup made with links leaves it, or as a tool that
/// saves room leaves two files that were the same: one kept, and linked from the other's place.
struct LinkCase {
    const char* name;
    bool isBackup;
};

void PrintTo(const LinkCase& linked, std::ostream* stream) {
    *stream << linked.name << (linked.isBackup ? " backup" : " copy");
}

std::vector<LinkCase> LinkCases() {
    std::vector<LinkCase> cases;
    for (const char* name : {"prefs.json", "prefs.previous.json", "phone-purchases.json",
                             "phone-purchases.previous.json", "phone-notifications.json", "phone-games.json",
                             "device-id", "device-id.previous", "settings.json", "orders.txt", "orders.previous.txt"}) {
        cases.push_back({name, true});
        cases.push_back({name, false});
    }
    return cases;
}

/// The player's own folder, with nothing in it that the game did not write.
std::vector<std::string> Aside(const fs::path& user) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(user)) {
        if (entry.path().filename().string().find("damaged") != std::string::npos) found.push_back(entry.path());
    }
    return found;
}

class LinkedFileTest : public HostileFolderTest, public testing::WithParamInterface<LinkCase> {};

TEST_P(LinkedFileTest, IsReadAsThePlayersOwnAndNeverWrittenThrough) {
    const fs::path at = user / GetParam().name;
    const fs::path other = elsewhere / GetParam().name;
    const std::string was = Text(at);
    if (GetParam().isBackup) {
        fs::create_hard_link(at, other);
    } else {
        Put(other, was);
        Give(other);
        fs::remove(at);
        fs::create_hard_link(other, at);
    }

    ASSERT_EQ(Play(user), 0) << Text(log);
    const std::string told = Text(log);
    EXPECT_THAT(told, testing::Not(testing::ContainsRegex("\n(error|warning) [^\n]*" + std::string(GetParam().name))))
        << told;
    EXPECT_THAT(Aside(user), testing::IsEmpty());
    EXPECT_EQ(Text(other), was);
    EXPECT_EQ(Coins(), 501) << Text(user / "prefs.json");
    EXPECT_THAT(Text(user / "phone-purchases.json"), testing::HasSubstr("\"purchaseCount\":3"));
    EXPECT_THAT(told, testing::HasSubstr(std::string("id ") + Identifier));
}

INSTANTIATE_TEST_SUITE_P(, LinkedFileTest, testing::ValuesIn(LinkCases()), [](const auto& parameter) {
    std::string name = std::string(parameter.param.name) + (parameter.param.isBackup ? "_Backup" : "_Copy");
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

TEST_F(HostileFolderTest, ABackupOfTheWholeFolderMadeWithLinksKeepsThePlayerAndTheBackup) {
    const fs::path backup = elsewhere / "backup";
    ASSERT_EQ(std::system(fmt::format("cp -al '{}' '{}'", user.string(), backup.string()).c_str()), 0);
    const std::string save = Text(backup / "prefs.json");
    const std::string ledger = Text(backup / "phone-purchases.json");

    ASSERT_EQ(Play(user), 0) << Text(log);
    ASSERT_EQ(Play(user), 0) << Text(log);
    EXPECT_EQ(Coins(), 502);
    EXPECT_THAT(Text(user / "phone-purchases.json"), testing::HasSubstr("\"purchaseCount\":3"));
    EXPECT_THAT(Aside(user), testing::IsEmpty());
    EXPECT_EQ(Text(backup / "prefs.json"), save);
    EXPECT_EQ(Text(backup / "phone-purchases.json"), ledger);
}

/// Someone who is not the player, whatever the player's number.
constexpr uid_t Stranger = 4242;

/// Gives the stranger the right to write in the folder through its access list, as `setfacl -m u:4242:rwx` does: the
/// system keeps the list in an extended attribute, as a version and then (tag, rights, id) entries, little-endian.
void LetTheStrangerWrite(const fs::path& folder) {
    const auto entry = [](std::uint16_t tag, std::uint16_t rights, std::uint32_t id) {
        std::string bytes(8, '\0');
        std::memcpy(bytes.data(), &tag, 2);
        std::memcpy(bytes.data() + 2, &rights, 2);
        std::memcpy(bytes.data() + 4, &id, 4);
        return bytes;
    };
    constexpr std::uint32_t Version = 2;
    constexpr std::uint32_t Unnamed = 0xffffffff;
    std::string list(4, '\0');
    std::memcpy(list.data(), &Version, 4);
    list += entry(0x01, 7, Unnamed) + entry(0x02, 7, Stranger) + entry(0x04, 5, Unnamed) + entry(0x10, 7, Unnamed) +
            entry(0x20, 5, Unnamed);
    if (setxattr(folder.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0) {
        throw std::system_error(errno, std::generic_category(), "setxattr " + folder.string());
    }
}

/// Where the game runs: on the machine itself, or in a user namespace that maps the player alone, as sandboxes and
/// rootless containers do, and in which everyone else's files, root's first of all, show as the overflow user's.
enum class Sandbox { None, AsPlayer, AsRoot };

constexpr int NoSandbox = 4;

/// Puts this process, which must have a single thread, in a user namespace of its own: as `unshare --user
/// --map-current-user` does, under another number inside, or as `unshare --map-root-user` does. Whether it could.
bool EnterSandbox(Sandbox sandbox) {
    if (sandbox == Sandbox::None) return true;
    const uid_t user = geteuid();
    const gid_t group = getegid();
    // A process that has changed its user is no longer dumpable, and then its files under /proc are root's.
    if (prctl(PR_SET_DUMPABLE, 1) != 0 || unshare(CLONE_NEWUSER) != 0) return false;
    // Each file takes its whole text in one write.
    const auto put = [](const char* file, const std::string& text) {
        const FileDescriptor output(open(file, O_WRONLY | O_CLOEXEC));
        return output && write(output.Get(), text.data(), text.size()) == std::ssize(text);
    };
    const unsigned inside = sandbox == Sandbox::AsRoot ? 0 : 1000;
    return put("/proc/self/setgroups", "deny") && put("/proc/self/uid_map", fmt::format("{} {} 1", inside, user)) &&
           put("/proc/self/gid_map", fmt::format("{} {} 1", inside, group));
}

struct FolderCase {
    const char* name;
    void (*change)(const fs::path& user, const fs::path& link);
    /// Refused with this, where {base} stands for the folder that the test works in; accepted if none.
    const char* why;
    bool needsOtherUser = false;
    /// Where the player's folder is moved to, under the test's own.
    const char* at = "chosen";
    Sandbox sandbox = Sandbox::None;
};

void PrintTo(const FolderCase& hostile, std::ostream* stream) {
    *stream << hostile.name;
}

/// Moves the player's folder into a sticky folder of the owner given, which anyone may write, as /tmp.
template <uid_t Owner>
void MoveIntoAStickyFolderOf(const fs::path& user, const fs::path& chosen) {
    fs::create_directories(chosen.parent_path());
    chown(chosen.parent_path().c_str(), Owner, Owner);
    fs::permissions(chosen.parent_path(), fs::perms(01777));
    fs::rename(user, chosen);
}

const FolderCase FolderCases[] = {
    {"IsWritableByOthers",
     [](const fs::path& user, const fs::path& chosen) {
         fs::permissions(user, fs::perms(0777));
         fs::rename(user, chosen);
     },
     "can be written by others (mode 0777)"},
    {"BelongsToAnother",
     [](const fs::path& user, const fs::path& link) {
         chown(user.c_str(), 0, 0);
         fs::rename(user, link);
     },
     "belongs to user root", true},
    {"LetsAnotherWriteByItsAccessList",
     [](const fs::path& user, const fs::path& chosen) {
         LetTheStrangerWrite(user);
         fs::rename(user, chosen);
     },
     "has an access list that lets user number 4242 write in it, so the game will not keep your progress in it. Take "
     "that entry away (setfacl -x u:4242"},
    {"LiesInAFolderThatOthersMayWrite",
     [](const fs::path& user, const fs::path& chosen) {
         fs::create_directories(chosen.parent_path());
         fs::permissions(chosen.parent_path(), fs::perms(0777));
         fs::rename(user, chosen);
     },
     "lies in {base}/open, which can be written by others (mode 0777), so the game will not keep your progress in it. "
     "Let only its owner write in it (chmod go-w {base}/open)",
     false, "open/chosen"},
    {"LiesDeeperInAFolderThatOthersMayWrite",
     [](const fs::path& user, const fs::path& chosen) {
         fs::create_directories(chosen.parent_path());
         fs::permissions(chosen.parent_path().parent_path(), fs::perms(0777));
         fs::rename(user, chosen);
     },
     "lies in {base}/open, which can be written by others (mode 0777)", false, "open/inner/chosen"},
    {"LiesInAFolderThatOthersMayWriteByItsAccessList",
     [](const fs::path& user, const fs::path& chosen) {
         fs::create_directories(chosen.parent_path());
         LetTheStrangerWrite(chosen.parent_path());
         fs::rename(user, chosen);
     },
     "lies in {base}/open, which has an access list that lets user number 4242 write in it", false, "open/chosen"},
    {"LiesInAnotherUsersFolder",
     [](const fs::path& user, const fs::path& chosen) {
         fs::create_directories(chosen.parent_path());
         chown(chosen.parent_path().c_str(), Stranger, Stranger);
         fs::rename(user, chosen);
     },
     "lies in {base}/open, which belongs to user number 4242", true, "open/chosen"},
    // As /tmp is: others may make folders there, but not move the player's.
    {"LiesInASharedFolderThatIsSticky",
     [](const fs::path& user, const fs::path& chosen) {
         fs::create_directories(chosen.parent_path());
         fs::permissions(chosen.parent_path(), fs::perms(01777));
         fs::rename(user, chosen);
     },
     nullptr, false, "open/chosen"},
    // Root's folders above the player's are no one's that the sandbox knows; no one in it can act as their owner.
    {"InASandboxLiesInFoldersOfOwnersThatItDoesNotKnow", [](const fs::path&, const fs::path&) {}, nullptr, false,
     "user", Sandbox::AsPlayer},
    {"InASandboxAsRootLiesInFoldersOfOwnersThatItDoesNotKnow", [](const fs::path&, const fs::path&) {}, nullptr, false,
     "user", Sandbox::AsRoot},
    // Whoever the owner is, what its mode lets others do, they may.
    {"InASandboxLiesInAFolderThatOthersMayWrite",
     [](const fs::path& user, const fs::path& chosen) {
         fs::create_directories(chosen.parent_path());
         fs::permissions(chosen.parent_path(), fs::perms(0777));
         fs::rename(user, chosen);
     },
     "lies in {base}/open, which can be written by others (mode 0777)", false, "open/chosen", Sandbox::AsPlayer},
    {"InASandboxLiesInAFolderThatAGroupOfOthersMayWrite",
     [](const fs::path& user, const fs::path& chosen) {
         fs::create_directories(chosen.parent_path());
         chown(chosen.parent_path().c_str(), 0, 0);
         fs::permissions(chosen.parent_path(), fs::perms(0775));
         fs::rename(user, chosen);
     },
     "lies in {base}/open, which can be written by its group", true, "open/chosen", Sandbox::AsPlayer},
    // A sticky folder's owner may move anything in it, and in a sandbox no one can tell root from another account.
    {"LiesInAStrangersStickyFolder", MoveIntoAStickyFolderOf<Stranger>,
     "lies in {base}/open, which belongs to user number 4242", true, "open/chosen"},
    {"InASandboxLiesInAStrangersStickyFolder", MoveIntoAStickyFolderOf<Stranger>,
     "lies in {base}/open, which is sticky and belongs to nobody (65534), whom this sandbox does not know", true,
     "open/chosen", Sandbox::AsPlayer},
    {"InASandboxLiesInTheMachinesStickyFolder", MoveIntoAStickyFolderOf<0>,
     "lies in {base}/open, which is sticky and belongs to nobody (65534)", true, "open/chosen", Sandbox::AsPlayer},
    // An owner that the sandbox does not know is not the player.
    {"InASandboxBelongsToAnOwnerThatItDoesNotKnow",
     [](const fs::path& user, const fs::path& chosen) {
         chown(user.c_str(), 0, 0);
         fs::permissions(user, fs::perms(0755));
         fs::rename(user, chosen);
     },
     "belongs to user nobody (65534)", true, "chosen", Sandbox::AsPlayer},
};

/// Whether a folder on the way to `path` is sticky. A sandbox refuses such a folder when it does not know its owner, as
/// with the machine's temporary folder, whatever the case would show.
bool LiesInAStickyFolder(const fs::path& path) {
    for (fs::path folder = fs::absolute(path);; folder = folder.parent_path()) {
        struct stat status {};
        if (stat(folder.c_str(), &status) == 0 && (status.st_mode & S_ISVTX) != 0) return true;
        if (folder == folder.parent_path()) return false;
    }
}

/// In a sandbox, the machine's temporary folder is sticky and no one's that the sandbox knows, so a sandbox plays in a
/// folder made where the tests run.
class HostileUserFolderTest : public HostileFolderTest, public testing::WithParamInterface<FolderCase> {
protected:
    HostileUserFolderTest()
        : HostileFolderTest(GetParam().sandbox == Sandbox::None ? fs::temp_directory_path() : fs::current_path()) {}
};

TEST_P(HostileUserFolderTest, IsRefusedWithAMessageThatNamesItAndSaysWhy) {
    const Sandbox sandbox = GetParam().sandbox;
    if (GetParam().needsOtherUser && !player.isOther) GTEST_SKIP() << NeedsOther;
    // Root's files would be the player's own in a sandbox that maps root as the player.
    if (sandbox != Sandbox::None && player.user == 0) GTEST_SKIP() << NeedsOther;
    if (sandbox != Sandbox::None && LiesInAStickyFolder(fs::current_path())) {
        GTEST_SKIP() << "the tests run below a sticky folder, which a sandbox refuses: build outside it to play this";
    }
    const fs::path folder = base.Path() / GetParam().at;
    GetParam().change(user, folder);
    const fs::path real = fs::is_symlink(folder) ? user : folder;
    const std::string before = Text(real / "prefs.json");
    const During inSandbox{.start = [&] {
        if (!EnterSandbox(sandbox)) _exit(NoSandbox);
    }};
    const int status = Play(folder, inSandbox);
    if (status == NoSandbox) GTEST_SKIP() << "no user namespace of its own to be had";
    if (!GetParam().why) {
        ASSERT_EQ(status, 0) << Text(log);
        EXPECT_NE(Text(folder / "prefs.json"), before);
        return;
    }

    EXPECT_EQ(status, 3) << Text(log);
    const std::string why = fmt::format(fmt::runtime(GetParam().why), fmt::arg("base", base.Path().string()));
    EXPECT_THAT(Text(log), testing::HasSubstr(fmt::format("refused The user folder {} {}", folder.string(), why)));
    EXPECT_EQ(Text(real / "prefs.json"), before);
    EXPECT_FALSE(fs::exists(real / "prefs.damaged-1.json"));
}

INSTANTIATE_TEST_SUITE_P(, HostileUserFolderTest, testing::ValuesIn(FolderCases),
                         [](const auto& parameter) { return std::string(parameter.param.name); });

/// A link on the way to the user folder, and the ways of naming the folder through it.
struct WayCase {
    const char* name;
    /// Makes the link, and gives the user folder's path through it, under the test's own folder.
    fs::path (*make)(const fs::path& base, const fs::path& user);
    /// Refused with this, where {base} stands for the folder that the test works in; accepted if none.
    const char* why;
    bool needsOtherUser = false;
};

void PrintTo(const WayCase& link, std::ostream* stream) {
    *stream << link.name;
}

const WayCase WayCases[] = {
    // As a player who moved the folder to another disk: a link of their own, in a folder that only they may write.
    {"ThePlayersOwn",
     [](const fs::path& base, const fs::path& user) {
         fs::create_directories(base / "mine");
         fs::create_directory_symlink(user, base / "mine/link");
         return base / "mine/link";
     },
     nullptr},
    // In a shared sticky folder, the link's owner may point it anywhere at any time.
    {"AStrangersInAStickyFolder",
     [](const fs::path& base, const fs::path& user) {
         fs::create_directories(base / "shared");
         fs::permissions(base / "shared", fs::perms(01777));
         fs::create_directory_symlink(user, base / "shared/link");
         lchown((base / "shared/link").c_str(), Stranger, Stranger);
         return base / "shared/link";
     },
     "is reached through the link {base}/shared/link, which belongs to user number 4242, who may point it elsewhere",
     true},
    // The folder that holds the link is judged too, though the folder it leads to is not under it.
    {"InAnotherUsersFolder",
     [](const fs::path& base, const fs::path& user) {
         fs::create_directories(base / "other/pub");
         fs::create_directory_symlink(user.parent_path(), base / "other/pub/link");
         for (const char* mine : {"other", "other/pub", "other/pub/link"}) {
             lchown((base / mine).c_str(), Stranger, Stranger);
         }
         return base / "other/pub/link" / user.filename();
     },
     "lies in {base}/other, which belongs to user number 4242", true},
};

class LinkOnTheWayTest : public HostileFolderTest,
                         public testing::WithParamInterface<std::tuple<WayCase, const char*>> {};

// However the folder is named through the link, with a slash or a dot after it, one rule judges the link.
TEST_P(LinkOnTheWayTest, IsFollowedOnlyWhereNoOneElseCouldChangeIt) {
    const auto& [link, suffix] = GetParam();
    if (link.needsOtherUser && !player.isOther) GTEST_SKIP() << NeedsOther;
    const std::string before = Text(user / "prefs.json");
    const fs::path folder = link.make(base.Path(), user).string() + suffix;
    for (const char* mine : {"mine", "mine/link"}) {
        if (fs::exists(fs::symlink_status(base.Path() / mine))) lchown((base.Path() / mine).c_str(), player.user, -1);
    }
    const int status = Play(folder);
    if (!link.why) {
        ASSERT_EQ(status, 0) << Text(log);
        EXPECT_NE(Text(user / "prefs.json"), before);
        return;
    }
    EXPECT_EQ(status, 3) << Text(log);
    const std::string why = fmt::format(fmt::runtime(link.why), fmt::arg("base", base.Path().string()));
    EXPECT_THAT(Text(log), testing::HasSubstr(fmt::format("refused The user folder {} {}", folder.string(), why)));
    EXPECT_EQ(Text(user / "prefs.json"), before);
}

INSTANTIATE_TEST_SUITE_P(, LinkOnTheWayTest,
                         testing::Combine(testing::ValuesIn(WayCases), testing::Values("", "/", "/.")),
                         [](const auto& parameter) {
                             const std::string_view suffix = std::get<1>(parameter.param);
                             return std::string(std::get<0>(parameter.param).name) + (suffix.empty()  ? ""
                                                                                      : suffix == "/" ? "WithASlash"
                                                                                                      : "WithADot");
                         });

// Many systems give each user a group of the same name, and then a folder that the group may write is the player's
// alone; but not once another account has that group, as a member or as its primary group.
TEST_F(HostileFolderTest, AGroupIsThePlayersOwnOnlyWhileNoOtherAccountHasIt) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give the system other accounts for a while";
    constexpr uid_t Player = 4300;
    const std::string group = fmt::format("player:x:{}:\n", Player);
    const std::string owner = fmt::format("player:x:{0}:{0}::/:/bin/false\n", Player);
    const std::string member = fmt::format("player:x:{}:other\n", Player);
    const std::string other = fmt::format("other:x:{}:{}::/:/bin/false\n", Player + 1, Player);
    struct Accounts {
        std::string passwd, group;
        bool isPrivate;
    };
    for (const Accounts& accounts :
         {Accounts{owner, group, true}, Accounts{owner + other, group, false},
          Accounts{owner + fmt::format("other:x:{}:1::/:/bin/false\n", Player + 1), member, false},
          // The same number under a second name (groupadd -o), which lists a member.
          Accounts{owner + fmt::format("other:x:{}:1::/:/bin/false\n", Player + 1),
                   group + fmt::format("players:x:{}:other\n", Player), false}}) {
        const int status = InChild([&] {
            // In a mount namespace of its own, the system's accounts are the test's.
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 4;
            Put(scratch / "passwd", "root:x:0:0::/root:/bin/sh\n" + accounts.passwd);
            Put(scratch / "group", "root:x:0:\n" + accounts.group);
            for (const char* file : {"passwd", "group"}) {
                const fs::path system = fs::path("/etc") / file;
                if (mount((scratch / file).c_str(), system.c_str(), nullptr, MS_BIND, nullptr) != 0) return 4;
            }
            chown(user.c_str(), Player, Player);
            fs::permissions(user, fs::perms(0770));
            Put(log, "");
            chown(log.c_str(), Player, Player);
            if (setgroups(0, nullptr) != 0 || setresgid(Player, Player, Player) != 0 ||
                setresuid(Player, Player, Player) != 0) {
                return 4;
            }
            try {
                Folder::OpenUser(user, false);
                return 0;
            } catch (const std::runtime_error& error) {
                Put(log, error.what());
                return 3;
            }
        });
        if (status == 4) GTEST_SKIP() << "no mount namespace of its own to be had";
        EXPECT_EQ(status, accounts.isPrivate ? 0 : 3) << accounts.passwd << accounts.group << Text(log);
        if (!accounts.isPrivate) {
            EXPECT_THAT(Text(log),
                        testing::HasSubstr(fmt::format(
                            "can be written by its group player ({}), which is not yours alone (mode 0770)", Player)));
        }
    }
}

// A file of the player's that someone else may write, as a file made under umask 0 and never rewritten, or linked from
// elsewhere before the player closed the folders: what it holds is not used, nor is it written over, and the player is
// told how to mend it. The folder itself stays the player's alone, as another link to the file may lie anywhere.
TEST_F(HostileFolderTest, AFileThatOthersMayWriteIsNotTrustedUntilMended) {
    struct Open {
        const char* name;
        mode_t mode;
    };
    // The coins of the save, and the server that another user would point the game at.
    StoredValues save = *ParseStoredValues(Save());
    save.insert_or_assign("coins_count", 9999);
    const std::string planted = FormatStoredValues(save);
    for (const auto& [name, mode] :
         {Open{"prefs.json", 0666}, Open{"prefs.json", 0602}, Open{"settings.json", 0666},
          Open{"phone-purchases.json", 0646}, Open{"device-id", 0606}, Open{"orders.txt", 0622}}) {
        SCOPED_TRACE(fmt::format("{} {:04o}", name, mode));
        const fs::path file = user / name;
        if (std::string_view(name) == "prefs.json") Put(file, planted);
        if (std::string_view(name) == "settings.json") Put(file, R"({"time.serverAddress": "http://127.0.0.1:9"})");
        const std::string was = Text(file);
        Give(file);
        chmod(file.c_str(), mode);
        fs::create_hard_link(file, elsewhere / "kept");

        ASSERT_EQ(Play(user), 0) << Text(log);
        EXPECT_THAT(Text(log),
                    testing::HasSubstr(fmt::format(
                        "error {} can be written by others (mode {:04o}), so the game does not trust what it "
                        "holds. It is left as it is, and nothing is saved in its place until it is mended: "
                        "make it yours alone (chmod 600 {})",
                        file.string(), mode, file.string())));
        EXPECT_EQ(Text(file), was);
        EXPECT_EQ(fs::status(file).permissions(), fs::perms(mode));
        EXPECT_THAT(Aside(user), testing::IsEmpty());
        if (std::string_view(name) == "prefs.json") {
            EXPECT_NE(Coins(), 10000);
        }
        if (std::string_view(name) == "settings.json") {
            EXPECT_THAT(Text(log), testing::Not(testing::HasSubstr("127.0.0.1:9")));
        }

        // Mended as told, the file is the player's again.
        chmod(file.c_str(), 0600);
        ASSERT_EQ(Play(user), 0) << Text(log);
        EXPECT_THAT(Text(log), testing::Not(testing::HasSubstr("can be written by others")));
        if (std::string_view(name) == "prefs.json") {
            EXPECT_EQ(Coins(), 10000);
        }
        if (std::string_view(name) == "settings.json") {
            EXPECT_THAT(Text(log), testing::HasSubstr("127.0.0.1:9"));
        }
        fs::remove(elsewhere / "kept");
    }
}

// Anyone who may look into the folder may lock it; only the player may open their own lock file.
TEST_F(HostileFolderTest, AnotherUsersLockOnTheFolderDoesNotKeepTheGameFromStarting) {
    const FileDescriptor folder(open(user.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(flock(folder.Get(), LOCK_EX | LOCK_NB), 0);
    // Whatever stands at its name is set aside, and nothing is reached through it.
    const std::string before = Text(outside);
    fs::create_symlink(outside, user / FolderLock::Name);
    ASSERT_EQ(Play(user), 0) << Text(log);
    struct stat status {};
    ASSERT_EQ(lstat((user / FolderLock::Name).c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(status.st_uid, player.user);
    EXPECT_EQ(Text(outside), before);
    EXPECT_EQ(fs::status(outside).permissions(), fs::perms(0600));

    // A game that runs there still keeps a second one out.
    const FileDescriptor running(open((user / FolderLock::Name).c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(flock(running.Get(), LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(Play(user), 3);
    EXPECT_THAT(Text(log), testing::HasSubstr(fmt::format("refused The game is already running on {}", user.string())));
}

// A folder in which no lock can be made used to be locked by its own handle, which anyone who may look into it can
// lock too: it is played without saving now, and the player told.
TEST_F(HostileFolderTest, AFolderInWhichNoLockCanBeMadeIsPlayedWithoutSaving) {
    // Root may write in any folder.
    if (!player.isOther) GTEST_SKIP() << NeedsOther;
    const int coins = Coins();
    fs::permissions(user, fs::perms(0500));
    const FileDescriptor folder(open(user.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_EQ(flock(folder.Get(), LOCK_EX | LOCK_NB), 0);
    const int status = Play(user);
    fs::permissions(user, fs::perms(0700));
    ASSERT_EQ(status, 0) << Text(log);
    EXPECT_THAT(Text(log), testing::HasSubstr(fmt::format("{}/running.lock cannot be made (Permission denied), so this "
                                                          "game could not keep a second one off the folder",
                                                          user.string())));
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(fs::exists(user / FolderLock::Name));
}

/// As under `ulimit -u`: the system refuses the game a thread, and then gives it one again. Raising the limit back is
/// allowed up to its hard limit, which is left as it is.
rlimit usualProcesses{};

void RefuseThreads() {
    getrlimit(RLIMIT_NPROC, &usualProcesses);
    const rlimit none{0, usualProcesses.rlim_max};
    setrlimit(RLIMIT_NPROC, &none);
}

void AllowThreads() {
    setrlimit(RLIMIT_NPROC, &usualProcesses);
}

std::size_t CountOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

constexpr const char* RefusedThread = "The system will not give the game another thread";

// Every thread that the game starts in play: the autosave's, the network's, those that read pictures for a frame.
TEST_F(HostileFolderTest, ARefusedThreadNeitherEndsTheGameNorLosesItsProgress) {
    // Root is held to no limit on processes.
    if (geteuid() == 0 && !player.isOther) GTEST_SKIP() << NeedsOther;
    // Past the lesson, which would hold up the throw.
    StoredValues save = *ParseStoredValues(Save());
    for (const char* lesson :
         {"is_throw_tutorial_shown", "is_first_tutorial_phase_complete", "is_second_tutorial_phase_complete",
          "is_third_tutorial_phase_complete", "is_first_use_booster_complete"}) {
        save.insert_or_assign(lesson, 1);
    }
    save.insert_or_assign("stage_level_id", "stage_1_1");
    Put(user / "prefs.json", FormatStoredValues(save));
    ASSERT_EQ(Play(user, {.menu =
                              [&](SimulatedGame& game) {
                                  // The drawing thread first, which a game in a window starts with.
                                  game.Screenshot();
                                  RefuseThreads();
                                  for (const int coins : {700, 701, 702}) {
                                      PlayerStore::SetInt("coins_count", coins);
                                      game.Wait(4);
                                  }
                                  const auto call = Http::Get("http://127.0.0.1:9/");
                                  ASSERT_TRUE(game.RunUntil([&] { return call->response.state == HttpState::Failed; }));
                                  EXPECT_EQ(call->response.error, "The system will not give the network a thread");
                                  // A stage in flight, with pictures that the menu did not show.
                                  Play::Throw(game);
                                  game.Wait(2);
                                  game.Screenshot();
                                  // Said again once a thread has been had in between.
                                  AllowThreads();
                                  PlayerStore::SetInt("coins_count", 703);
                                  game.Wait(4);
                                  RefuseThreads();
                                  PlayerStore::SetInt("coins_count", 704);
                                  game.Wait(4);
                              }}),
              0)
        << Text(log);
    EXPECT_EQ(CountOf(Text(log), RefusedThread), 2u) << Text(log);
    // And the coins of the flight.
    const int played = Coins();
    EXPECT_GE(played, 705);

    // A start without threads still plays, slower; only a window cannot do without its drawing thread, and the player
    // is told which limit to raise.
    ASSERT_EQ(Play(user, {.start = RefuseThreads}), 0) << Text(log);
    EXPECT_EQ(CountOf(Text(log), RefusedThread), 1u) << Text(log);
    EXPECT_EQ(Coins(), played + 1);
    EXPECT_EQ(Play(user, {.start = RefuseThreads, .hasWindow = true}), 3);
    EXPECT_THAT(Text(log), testing::HasSubstr("raise the limit on processes (ulimit -u)"));
    EXPECT_EQ(Coins(), played + 1);
}

}  // namespace

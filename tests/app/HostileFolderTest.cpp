#include <fstream>

#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Folders.h"
#include "engine/host/Device.h"
#include "engine/host/UserSettings.h"
#include "engine/scene/Manifest.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerStore.h"
#include "harness/SimulatedGame.h"
#include "phone/PhoneFile.h"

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
    {"HardLinkOut",
     [](const fs::path& at, const fs::path& outside, const std::string&) { fs::create_hard_link(outside, at); }},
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
    HostileFolderTest() {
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

    /// Plays as the player in a process of its own: to the menu, then saves everything that the game keeps. Gives the
    /// exit status; what the game logged is in `log`.
    int Play(const fs::path& folder) const {
        const pid_t child = fork();
        if (child == 0) _exit(PlayAsPlayer(folder));
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    int PlayAsPlayer(const fs::path& folder) const {
        if (!BecomeOther(player)) return 2;
        // The machine's temporary folder may be root's alone.
        setenv("TMPDIR", scratch.c_str(), 1);
        std::ofstream lines(log);
        try {
            SimulatedGame game({.options = {.userFolder = folder}});
            game.Until("state MainMenu");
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

struct FolderCase {
    const char* name;
    void (*change)(const fs::path& user, const fs::path& link);
    const char* why;
    bool needsOtherUser = false;
};

void PrintTo(const FolderCase& hostile, std::ostream* stream) {
    *stream << hostile.name;
}

const FolderCase FolderCases[] = {
    {"IsALink", [](const fs::path& user, const fs::path& link) { fs::create_directory_symlink(user, link); },
     "is a link to"},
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
};

class HostileUserFolderTest : public HostileFolderTest, public testing::WithParamInterface<FolderCase> {};

TEST_P(HostileUserFolderTest, IsRefusedWithAMessageThatNamesItAndSaysWhy) {
    if (GetParam().needsOtherUser && !player.isOther) GTEST_SKIP() << NeedsOther;
    const fs::path folder = base.Path() / "chosen";
    GetParam().change(user, folder);
    const fs::path real = fs::is_symlink(folder) ? user : folder;
    const std::string before = Text(real / "prefs.json");

    EXPECT_EQ(Play(folder), 3) << Text(log);
    EXPECT_THAT(Text(log),
                testing::HasSubstr(fmt::format("refused The user folder {} {}", folder.string(), GetParam().why)));
    EXPECT_EQ(Text(real / "prefs.json"), before);
    EXPECT_FALSE(fs::exists(real / "prefs.damaged-1.json"));
}

INSTANTIATE_TEST_SUITE_P(, HostileUserFolderTest, testing::ValuesIn(FolderCases),
                         [](const auto& parameter) { return std::string(parameter.param.name); });

}  // namespace

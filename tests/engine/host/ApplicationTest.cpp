/*
 * Exercises the static host services: window state, links, late answers, settings, memory and Java
 * values. The fixture gathers notifications into one string, so a single comparison checks both
 * which of them came and in what order. Frame tests step time by hand through BeginFrame. Tests
 * that lower the address space limit do so in a child process and hand the verdict back through
 * its exit status, since the limit would otherwise burden the tests that run afterwards.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <sys/wait.h>

#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "engine/host/JavaClass.h"
#include "engine/host/LinkOpener.h"
#include "engine/host/Memory.h"
#include "engine/host/SocialPlatform.h"
#include "engine/host/UserSettings.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Door.h"
#include "engine/storage/PlayerStore.h"
#include "support/InChild.h"
#include "support/TemporaryFolder.h"

namespace {

class ApplicationTest : public testing::Test, public Object {
protected:
    void SetUp() override {
        Application::OnVisibilityChange.Add(this,
                                            [this](bool isVisible) { heard += isVisible ? "shown " : "hidden "; });
        Application::OnPause.Add(this, [this](bool isPaused) { heard += isPaused ? "pause " : "resume "; });
        Application::OnFocus.Add(this, [this](bool hasFocus) { heard += hasFocus ? "focus " : "blur "; });
        LinkOpener::OnNoBrowser.Add(this, [this](const std::string& address) { heard += "[" + address + "] "; });
    }
    // The window state is static, so without this a test would start from what the one before it
    // left.
    void TearDown() override { Application::Reset(); }

    std::string heard;
    TemporaryFolder folder;
};

// The first call states what already holds and tells nothing, as does the second
// SetMinimised(true). Losing focus gives a lone blur without a pause. Going away and coming back
// mirror each other: hidden then pause, resume then shown.
TEST_F(ApplicationTest, MinimisingReportsChangesOnlyAndFocusIsNotTheBackground) {
    Application::SetMinimised(false);
    Application::SetFocused(false);
    Application::SetMinimised(true);
    Application::SetMinimised(true);
    Application::SetMinimised(false);
    EXPECT_EQ(heard, "blur hidden pause resume shown ");
}

// No window reports a change here, so a blur and focus pair is made up once enough time has
// passed: nothing after 0.5 s, both by 0.5 + 0.6 = 1.1 s. The address is told without its query,
// which keeps the token out of the message.
TEST_F(ApplicationTest, ALinkAlwaysEndsInAGainOfFocus) {
    LinkOpener::Open("https://example.invalid/terms?token=secret");
    Application::BeginFrame(0.5f);
    EXPECT_EQ(heard, "");
    Application::BeginFrame(0.6f);
    EXPECT_EQ(std::exchange(heard, ""), "[https://example.invalid/terms] blur focus ");

    LinkOpener::Open("https://example.invalid/");
    // A real loss of focus takes the place of the made-up pair, so even 5 s later nothing but this
    // blur is heard.
    Application::SetFocused(false);
    Application::BeginFrame(5);
    EXPECT_EQ(heard, "blur ");
}

TEST_F(ApplicationTest, OnlyWebAddressesReachTheBrowserAndAsOneArgument) {
    const std::filesystem::path browser = folder.Path() / "browser";
    // The script logs each argument followed by a bar, so an address split at its blank would show
    // as two entries. The temporary stream closes at the end of the statement, which matters
    // because Linux refuses to run a file still open for writing.
    std::ofstream(browser) << "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.log\"\n";
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    LinkOpener::SetBrowser(browser);

    // The first three are turned away; the last holds characters that a shell would act on and
    // must arrive unchanged. The loop on wait then reaps children until none is left, so the log
    // is complete when it is read.
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://example.invalid/a b;$(c)"})
        LinkOpener::Open(url);
    while (wait(nullptr) > 0) continue;
    EXPECT_EQ(AtomicFile::Read(folder.Path() / "browser.log"), "https://example.invalid/a b;$(c)|");
}

TEST_F(ApplicationTest, LateAnswersComeInTheNextFrameNotTheSameOne) {
    SocialUser& user = SocialPlatform::Active().LocalUser();
    user.Authenticate([&] {
        heard += user.IsAuthenticated() ? "in " : "out ";
        // Asked for from inside an answer, this one has to wait for the frame after, even though
        // both frames last 0 s.
        Device::RequestAdvertisingIdentifier([&] { heard += "identifier"; });
    });
    EXPECT_EQ(heard, "");
    Application::BeginFrame(0);
    EXPECT_EQ(heard, "in ");
    Application::BeginFrame(0);
    EXPECT_EQ(heard, "in identifier");
}

TEST_F(ApplicationTest, TheDeviceIdBelongsToTheUserFolderAndSettingsOverrideFacts) {
    const auto idIn = [](const std::filesystem::path& userFolder) {
        Application::SetUserFolder(userFolder);
        UserSettings::Load(Application::UserFiles());
        return Device::UniqueIdentifier();
    };
    std::ofstream(folder.Path() / "settings.json") << R"({"device.processorCount": 1234})";
    const std::string id = idIn(folder.Path());
    // The temporary folder lives until the end of this statement, so it still exists while idIn
    // uses it. Going back to the first folder must then give the first id again, and reloads the
    // settings that hold 1234.
    EXPECT_NE(idIn(TemporaryFolder().Path()), id);
    EXPECT_EQ(idIn(folder.Path()), id);
    EXPECT_EQ(Device::ProcessorCount(), 1234);
}

TEST_F(ApplicationTest, ASettingBeyondItsBoundIsNotUsedAndTheGameSaysSo) {
    std::vector<std::string> told;
    Door::SetTellListener([&](const std::string& message) { told.push_back(message); });
    Application::SetUserFolder(folder.Path());
    const std::string key(4097, 'k');
    // An id of 64 characters passes and one of 65 does not; a blank, a path or a letter beyond
    // ASCII rules an id out at any length.
    const std::pair<std::string, bool> ids[] = {
        {"0123456789abcdef-ABCDEF", true},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {"an id", false},
        {"id/../..", false},
        {"é", false},
    };
    for (const auto& [id, isUsed] : ids) {
        told.clear();
        std::ofstream(folder.Path() / "settings.json")
            << R"({"device.id": ")" << id << R"(", "store.iTunesAppId": ")" << key << R"(", "adRevenueUrl": "a"})";
        UserSettings::Load(Application::UserFiles());
        EXPECT_EQ(UserSettings::GetString("store.iTunesAppId"), "");
        EXPECT_EQ(UserSettings::GetString("adRevenueUrl"), "a");
        EXPECT_EQ(Device::UniqueIdentifier() == id, isUsed) << id;
        // The overlong key is refused in each round and makes one message; a refused id adds a
        // second. The key is told first although device.id stands before it in the JSON.
        EXPECT_EQ(told.size(), isUsed ? 1u : 2u) << id;
        EXPECT_NE(told.at(0).find("\"store.iTunesAppId\" in"), std::string::npos) << told.at(0);
    }
    // The listener refers to told, which ends with this test.
    Door::SetTellListener({});
}

TEST(MemoryTest, WhatEndsTheGameIsNamedAsMemoryOnceMemoryHasRunOut) {
    EXPECT_EQ(Memory::Explain(std::runtime_error("not mono or stereo")), "not mono or stereo");
    EXPECT_NE(Memory::Explain(std::bad_alloc()).find("has run out of memory."), std::string::npos);
    // Under a limit a little above what is in use, as a library that cannot allocate tells it. The sanitizers reserve
    // their own shadow of the address space, which no such limit leaves them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers need an address space without a limit";
#endif
    const pid_t child = fork();
    if (child == 0) {
        std::ifstream status("/proc/self/status");
        std::string line;
        long inUse = 0;
        while (std::getline(status, line)) {
            // VmSize is given in kB, hence the factor of 1024. The limit is set 16 MiB (16 << 20)
            // above it, and Explain must then blame memory although the error it is handed speaks
            // of something else.
            if (line.starts_with("VmSize:")) inUse = std::stol(line.substr(7)) * 1024;
        }
        const rlimit limit{static_cast<rlim_t>(inUse + (16 << 20)), RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        const std::string message = Memory::Explain(std::runtime_error("not mono or stereo"));
        _exit(message.find("has run out of memory within the limit set for it (") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// The room made sure of before the GL driver starts is address space, which only a limit (ulimit -v) bounds, and not
// the memory that the machine has free: a machine short of it, or a container held to less, starts all the same.
TEST(MemoryTest, RoomIsAddressSpaceThatALimitLeavesAndNotFreeMemory) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers lay out the address space in their own way";
#endif
    struct sysinfo machine {};
    ASSERT_EQ(sysinfo(&machine), 0);
    const std::size_t memory = (machine.totalram + machine.totalswap) * machine.mem_unit;
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
    if (limit.rlim_cur != RLIM_INFINITY) GTEST_SKIP() << "the tests run under a limit on the address space";
    // The machine could not back twice its RAM and swap, so a yes here shows that address space is
    // what gets measured.
    EXPECT_TRUE(Memory::HasRoomFor(2 * memory)) << "more than the machine has";
    EXPECT_TRUE(Memory::HasRoomFor(Memory::DriverReserve));
    const int status = InChild([] {
        std::ifstream process("/proc/self/status");
        rlim_t inUse = 0;
        for (std::string line; std::getline(process, line);) {
            if (line.starts_with("VmSize:")) inUse = std::stoull(line.substr(7)) << 10;
        }
        // Half the reserve is left above what is in use: too little for the whole reserve, yet
        // enough for 16 MiB. The second answer proves that the limit does not simply turn down
        // every request, and it needs half the reserve to stay above 16 MiB.
        const rlimit tight{inUse + Memory::DriverReserve / 2, RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &tight);
        return !Memory::HasRoomFor(Memory::DriverReserve) && Memory::HasRoomFor(std::size_t(16) << 20) ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

// What the player did since the last autosave is kept when memory runs out on the thread that plays, and a last save
// that finds no memory either leaves the save as it was, whole.
TEST(MemoryTest, AGameThatRunsOutOfMemoryMakesALastSave) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers need an address space without a limit";
#endif
    // When the limit strikes, the file holds 1 coin and only memory holds 2. The file read
    // afterwards therefore tells the rounds apart: 2 if the last save worked, 1 if it ran out of
    // memory itself.
    for (const bool hasRoomToSave : {true, false}) {
        TemporaryFolder folder;
        const pid_t child = fork();
        if (child == 0) {
            // No box to wait for.
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            PlayerStore::Open(folder.Path() / "user");
            PlayerStore::SetInt("coins_count", 1);
            PlayerStore::Save();
            PlayerStore::SetInt("coins_count", 2);
            Memory::EndCleanlyWhenItRunsOut([hasRoomToSave] {
                if (!hasRoomToSave) throw std::bad_alloc();
                PlayerStore::Save();
            });
            std::ifstream status("/proc/self/status");
            long inUse = 0;
            for (std::string line; std::getline(status, line);) {
                if (line.starts_with("VmSize:")) inUse = std::stol(line.substr(7)) * 1024;
            }
            // With 64 MiB left, the 1 GiB vector below cannot be had, and its bad_alloc meets
            // noexcept and ends in std::terminate. The _exit(0) is reached only if the allocation
            // succeeded, which the parent counts as a failure.
            const rlimit limit{static_cast<rlim_t>(inUse + (64 << 20)), RLIM_INFINITY};
            setrlimit(RLIMIT_AS, &limit);
            // As in a destructor, where nothing may be thrown.
            []() noexcept { std::vector<char>(std::size_t(1) << 30).back() = 1; }();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // WIFEXITED rules out an end by signal, such as the abort that std::terminate makes by
        // default.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE) << status;
        const auto save = ParseStoredValues(AtomicFile::Read(folder.Path() / "user" / "prefs.json").value_or(""));
        ASSERT_TRUE(save);
        EXPECT_EQ(save->at("coins_count"), StoredValue(hasRoomToSave ? 2 : 1));
    }
}

TEST(JavaValueTest, NullIsNotEmptyAndTypesAreKept) {
    EXPECT_TRUE(JavaValue(JavaString()).IsNull());
    EXPECT_TRUE(JavaValue(std::shared_ptr<JavaProxy>()).IsNull());
    EXPECT_EQ(JavaValue("").As<JavaString>(), "");
    EXPECT_EQ(JavaValue().As<JavaString>(), std::nullopt);
    EXPECT_EQ(JavaValue(JavaStrings{"a\"", std::nullopt}).ToString(), R"(["a\"", null])");
    // Numbers do not widen: an int asked for as int64_t throws. A class that nobody provides, by
    // contrast, answers a bool call with false.
    EXPECT_THROW(JavaValue(1).As<int64_t>(), std::exception);
    EXPECT_FALSE(JavaClass("nobody.Home").CallStatic<bool>("Knock", {1, "two", 3.0f}));
}

}  // namespace

/*
 * Checks how the running application treats a component: when it hears of pausing and quitting,
 * how its routines and errors fare, and which certificate files the launch accepts. A Witness
 * records what reaches it in three ways, a count of updates, trace lines and a stored string, and
 * the tests compare these with what they did to the application. The certificate cases share one
 * parameterised test, in which a case without a reason expects acceptance.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <unistd.h>

#include "app/App.h"
#include "engine/host/Application.h"
#include "engine/host/UserSettings.h"
#include "engine/net/Http.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerStore.h"
#include "harness/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/PlantedFile.h"
#include "support/TemporaryFolder.h"

namespace {

/// Notes the life of the application as a component hears of it.
class Witness final : public Component {
public:
    Routine Fetch(std::string url) {
        const auto call = Http::Get(url);
        co_await Answer(call);
        Trace::Write("witness fetched {}", call->response.body);
    }

    int updates = 0;
    bool throws = false;

private:
    void Update() override {
        ++updates;
        // The flag is cleared before the throw, so setting it once makes one update fail.
        if (std::exchange(throws, false)) throw std::runtime_error("on purpose");
    }
    void OnApplicationPause(bool isPaused) override { Trace::Write("witness {}", isPaused ? "paused" : "resumed"); }
    void OnApplicationQuit() override { PlayerStore::SetString("witness", "quit"); }
    // Appends to what OnApplicationQuit stored, so the text "quit, disabled" shows both calls and
    // their order.
    void OnDisable() override { PlayerStore::SetString("witness", PlayerStore::GetString("witness") + ", disabled"); }

    COMPONENT(Witness, Component)
};

class AppTest : public GameTest {
protected:
    // The member below is initialised before this body runs, so the witness already exists here.
    AppTest() { Scene::KeepAcrossScenes(witness.GetObject()); }

    Witness& witness = Scene::Create("Witness").AddComponent<Witness>();
};

TEST_F(AppTest, StartsResumedAndRunsNoFrameInTheBackground) {
    Until("witness resumed");
    Minimise();
    const int updates = witness.updates;
    const DateTime before = DateTime::UtcNow();
    Wait(60);
    // Sixty seconds pass on the game's clock without an update: time goes on though frames do not.
    EXPECT_EQ(witness.updates, updates);
    EXPECT_NEAR((DateTime::UtcNow() - before).TotalSeconds(), 60, 0.01);

    Restore();
    for (const char* line : {"app hidden", "witness paused", "witness resumed", "app shown"}) Until(line, 0);
    Frame();
    // One frame after the return gives exactly one update, so the missed minute is not made up
    // for.
    EXPECT_EQ(witness.updates, updates + 1);
}

TEST_F(AppTest, WhatIsWrittenWhileQuittingIsSaved) {
    const std::filesystem::path save = Application::UserFolder() / "prefs.json";
    Application::RequestQuit();
    Frame();
    ASSERT_TRUE(HasQuit());
    // Both parts are written during the quit itself, so finding them in the file shows that it is
    // saved after OnDisable.
    EXPECT_THAT(AtomicFile::Read(save).value(), testing::HasSubstr("\"quit, disabled\""));
}

TEST_F(AppTest, ARoutineCanWaitForAServer) {
    LoopbackServer server;
    server.Answer({.body = "hello"});
    witness.StartRoutine(witness.Fetch(server.Address()));
    Until("witness fetched hello", 1);
}

TEST_F(AppTest, AnEscapedErrorFailsTheRun) {
    Launch();
    witness.throws = true;
    EXPECT_THROW(Frame(), std::runtime_error);
}

namespace fs = std::filesystem;

/// Certificates that the settings name: the player is told why those refused are not trusted.
const NamedFileCase CertificatesCases[] = {
    {"InAFolderOfTheirOwn", [](const fs::path& base) { return Planted(base / "own/ca.pem"); }, nullptr},
    {"NamedFromWhereTheGameRuns", [](const fs::path& base) { return fs::relative(Planted(base / "own/ca.pem")); },
     "is not named in full, from the top folder down"},
    {"WritableByOthers", [](const fs::path& base) { return Planted(base / "own/ca.pem", fs::perms(0666)); },
     "{base}/own/ca.pem can be written by others (mode 0666)"},
    {"ThroughAStrangersLink", ThroughAStrangersLink,
     "{base}/shared/ca.pem is reached through the link {base}/shared/ca.pem, which belongs to user number 4242", true},
};

class TrustedCertificatesTest : public GameTest, public testing::WithParamInterface<NamedFileCase> {};

// As the game reads them at its launch, and hands them to the HTTP client.
TEST_P(TrustedCertificatesTest, AreTrustedOnlyWhereNoOneElseCouldChangeThem) {
    if (GetParam().needsRoot && geteuid() != 0) GTEST_SKIP() << "only root can give a file to another account";
    const TemporaryFolder base;
    // Others may enter this folder but not write in it, so a refusal must come from what the case
    // itself plants.
    fs::permissions(base.Path(), fs::perms(0755));
    UserSettings::Set("http.trustedCertificates", GetParam().make(base.Path()).string());
    Launch();
    const int told = Trace::Count("error The certificates of http.trustedCertificates are not trusted: ");
    if (!GetParam().why) {
        EXPECT_EQ(Http::Settings().trustedCertificates, "authorities");
        EXPECT_EQ(told, 0);
        return;
    }
    // A refusal leaves the client's setting empty without stopping the launch, and both the
    // general message and the case's own reason are logged exactly once.
    EXPECT_EQ(Http::Settings().trustedCertificates, "");
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Trace::Count(GetParam().WhyIn(base.Path())), 1);
}

INSTANTIATE_TEST_SUITE_P(, TrustedCertificatesTest, testing::ValuesIn(CertificatesCases),
                         [](const auto& parameter) { return std::string(parameter.param.name); });

}  // namespace

#include <gmock/gmock.h>

#include "app/App.h"
#include "engine/host/Application.h"
#include "engine/net/Http.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerStore.h"
#include "harness/GameTest.h"
#include "support/LoopbackServer.h"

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
        if (std::exchange(throws, false)) throw std::runtime_error("on purpose");
    }
    void OnApplicationPause(bool isPaused) override { Trace::Write("witness {}", isPaused ? "paused" : "resumed"); }
    void OnApplicationQuit() override { PlayerStore::SetString("witness", "quit"); }
    void OnDisable() override { PlayerStore::SetString("witness", PlayerStore::GetString("witness") + ", disabled"); }

    COMPONENT(Witness, Component)
};

class AppTest : public GameTest {
protected:
    AppTest() { Scene::KeepAcrossScenes(witness.GetObject()); }

    Witness& witness = Scene::Create("Witness").AddComponent<Witness>();
};

TEST_F(AppTest, StartsResumedAndRunsNoFrameInTheBackground) {
    Until("witness resumed");
    Minimise();
    const int updates = witness.updates;
    const DateTime before = DateTime::Now();
    Wait(60);
    EXPECT_EQ(witness.updates, updates);
    EXPECT_NEAR((DateTime::Now() - before).TotalSeconds(), 60, 0.01);

    Restore();
    for (const char* line : {"app hidden", "witness paused", "witness resumed", "app shown"}) Until(line, 0);
    Frame();
    EXPECT_EQ(witness.updates, updates + 1);
}

TEST_F(AppTest, WhatIsWrittenWhileQuittingIsSaved) {
    const std::filesystem::path save = Application::UserFolder() / "prefs.json";
    Application::RequestQuit();
    Frame();
    ASSERT_TRUE(HasQuit());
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

}  // namespace

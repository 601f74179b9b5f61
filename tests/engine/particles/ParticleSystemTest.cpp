/*
 * Builds particle systems from short YAML texts, runs them for a known time and checks their
 * counts and bounds against numbers worked out by hand. Time passes either through the scene's
 * frames or through Simulate, which jumps ahead and leaves the system paused until Play.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/SceneTest.h"

namespace {

class ParticleSystemTest : public SceneTest {
protected:
    static ParticleSystem& Make(const std::string& fields, const std::string& emitter) {
        // Doubled braces are fmt's way to write one. "duration: 1" and "burst: 3" give {emitters:
        // {a: {sprites: fx_dot, burst: 3}}, duration: 1}.
        const std::string yaml =
            fmt::format("ParticleSystem: {{emitters: {{a: {{sprites: fx_dot, {}}}}}, {}}}", emitter, fields);
        return *Spawn(yaml).GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsItsBurstAndRateThenDiesOutAndCanPlayAgain) {
    ParticleSystem& system = Make("duration: 1", "delay: 0.5, burst: 3, rate: 10, life: 2");
    RunSeconds(1);
    EXPECT_TRUE(system.IsStopped());
    for (int play = 0; play < 2; ++play) {
        system.Play();
        RunSeconds(0.4f);
        EXPECT_EQ(system.ParticleCount(), 0);
        EXPECT_TRUE(system.IsAlive());
        RunSeconds(1);
        // At 1.4 s: the burst of 3 plus 10 a second from the delay's end at 0.5 s to the
        // duration's end at 1 s, 3 + 5 = 8. The last of them dies by 1 + 2 = 3 s, before the 3.1 s
        // reached below.
        EXPECT_EQ(system.ParticleCount(), 8);
        RunSeconds(1.7f);
        EXPECT_FALSE(system.IsAlive());
    }
}

TEST_F(ParticleSystemTest, ALoopRunsUntilStoppedAndStandsStillWhilePaused) {
    ParticleSystem& system = Make("duration: 1, loop: true", "burst: 2, life: 10");
    system.Simulate(2.5f);
    RunSeconds(20);
    EXPECT_TRUE(system.IsPaused());
    // Bursts of 2 at 0, 1 and 2 s make 6, and the 20 s of frames add none. Playing on to 3.5 s
    // adds the burst at 3 s, which makes 8.
    EXPECT_EQ(system.ParticleCount(), 6);
    system.Play();
    RunSeconds(1);
    system.Stop();
    RunSeconds(2);
    EXPECT_EQ(system.ParticleCount(), 8);
    system.Clear();
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, APooledEffectRestartsCleanAndEmitsWhereItIsThenPut) {
    ParticleSystem& system = Make("playsOnEnable: true, leavesParticlesBehind: true", "burst: 1, life: 5, size: 100");
    RunFrames();
    system.GetObject().SetActive(false);
    system.GetObject().SetActive(true);
    system.GetTransform().SetPosition({50, 0, 0});
    RunFrames();
    EXPECT_EQ(system.ParticleCount(), 1);
    system.GetTransform().SetPosition({90, 0, 0});
    RunFrames();
    // The particle stays at 50, where the system was put before the first frame after its restart.
    // A size of 100 reaches 1 unit to each side at the default scale, so the edge is 50 - 1 = 49.
    EXPECT_NEAR(system.WorldBounds().Min().x, 49, 0.01f);
}

TEST_F(ParticleSystemTest, FliesAlongItsOwnUpButFallsDownTheScreen) {
    ParticleSystem& system = Make("duration: 1", "burst: 1, life: 5, size: 0, direction: 90, speed: 300, gravity: 200");
    system.GetTransform().SetEulerAngles({0, 0, -90});
    system.GetTransform().SetLocalScale(Vector3(7));
    system.Simulate(1);
    // The turn by -90 points the system's up along x, and 300 a second at a hundredth scale gives
    // 3 after 1 s. Gravity is not turned: 200 / 2 / 100 = 1 downwards. The local scale of 7
    // changes neither.
    EXPECT_NEAR(system.WorldBounds().Max().x, 3, 0.02f);
    EXPECT_NEAR(system.WorldBounds().Min().y, -1, 0.02f);
}

TEST_F(ParticleSystemTest, AGuiEffectTakesItsParentsScaleAndOutrunsAPause) {
    ParticleSystem& system = Make("scale: 1, scalesWithParent: true, ignoreTimeScale: true", "burst: 1, size: 10");
    Transform& popup = Scene::Create("Popup").GetTransform();
    popup.SetLocalScale(Vector3(3));
    system.GetTransform().SetParent(&popup);
    Time::SetScale(0);
    system.Play();
    RunFrames(2);
    // The size of 10 times the parent's 3; the particle exists at all only because the system
    // ignores the time scale of 0.
    EXPECT_FLOAT_EQ(system.WorldBounds().Max().x, 30);
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
    // This has to be a copy: it shows what the shared generator would give next if the random
    // speeds drew nothing from it.
    Random expected = Random::Shared();
    Make("duration: 1", "burst: 9, speed: [1, 9]").Simulate(0.5f);
    EXPECT_EQ(Random::Shared().NextBits(), expected.NextBits());
}

}  // namespace

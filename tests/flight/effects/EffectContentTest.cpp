/*
 * Loads the effect templates of the game and runs them to see that particles really appear.
 * Effects with a handler are played and must die out again, while effects that are merely placed
 * must start without a call and still be showing after 10 seconds.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "flight/effects/ParticleSystemHandler.h"
#include "support/SceneTest.h"

namespace {

using EffectContentTest = SceneTest;

TEST_F(EffectContentTest, EveryEffectShowsSomethingAndCanGoBackToItsPool) {
    const std::vector<std::string> paths = Resources::List("effects");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        if (!path.starts_with("effects/FX_")) continue;
        SCOPED_TRACE(path);
        auto& effect = *Instantiate(*Templates::Load(path)).GetComponent<ParticleSystemHandler>();
        const ParticleSystem& system = *effect.ParticleSystems().at(0);
        effect.Play();
        RunFrames(2);
        EXPECT_GT(system.ParticleCount(), 0);
        // A looping system would not end without Stop; the others must run out by themselves
        // within the 8 seconds.
        if (system.IsLooping()) effect.Stop();
        RunSeconds(8);
        EXPECT_FALSE(effect.IsAlive());
    }
}

TEST_F(EffectContentTest, EffectsThatAreOnlyPlacedStartThemselvesAndLast) {
    for (const std::string name : {"FX_Magnet", "FX_Shield", "FX_MenuScreen_gift_shine", "FX_RouletteScreen_poop",
                                   "FX_Popup_SecondChest_shine_idle"}) {
        // Play is not called here, so particles can come only from a system that starts itself.
        const SceneObject& effect = Instantiate(*Templates::Load("effects/" + name));
        RunSeconds(10);
        EXPECT_GT(effect.GetComponent<ParticleSystem>()->ParticleCount(), 0) << name;
    }
}

}  // namespace

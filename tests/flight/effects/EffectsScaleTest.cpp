/*
 * Spawns an effect with particles and a trail under EffectsScale and checks that sizes, widths and
 * child positions are multiplied by the same factor, once each.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "gui/core/GUIManager.h"
#include "screens/GuiRootTest.h"

namespace {

using EffectsScaleTest = GuiRootTest;

TEST_F(EffectsScaleTest, AGuiEffectUndoesTheScaleOfTheGuiOnce) {
    const SceneObject& effect = Spawn(R"(
        EffectsScale: {isChildPositionScale: true}
        children:
          Sparks: {extends: effects/FX_Bat_Strike, position: [10, 0]}
          Trail: {active: false, TrailRenderer: {startWidth: 4, endWidth: 2}})");
    RunFrames(3);

    const float factor = GUIManager::RetinaMultiplier() / GUIManager::GuiScale();
    // With a factor of 1 the checks below would pass even if nothing were scaled.
    ASSERT_NE(factor, 1);
    // The trail is inactive, so the search has to include inactive children.
    const auto& trail = *effect.GetComponentInChildren<TrailRenderer>(Search::All);
    EXPECT_FLOAT_EQ(trail.StartWidth(), 4 * factor);
    EXPECT_FLOAT_EQ(trail.EndWidth(), 2 * factor);
    const auto& sparks = *effect.GetComponentInChildren<ParticleSystem>();
    EXPECT_FLOAT_EQ(sparks.StartSizeMultiplier(), factor);
    EXPECT_FLOAT_EQ(sparks.GetTransform().LocalPosition().x, 10 * factor);
}

}  // namespace

/*
 * Checks the small helpers around a flight: animation states, aiming arrows and pointers, pooled
 * effects and the predicted path of a throw. Most tests build an object from a few lines of YAML
 * or a real template, let scene time run, and then look at what the object shows. The animation
 * tests judge a state by the clips that it starts, which they collect in one shared list.
 */
#include "assets/Yaml.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Templates.h"
#include "flight/aiming/PenguinArrow.h"
#include "flight/aiming/ThrowPointer.h"
#include "flight/aiming/ThrowPointerElement.h"
#include "flight/aiming/TrajectoryChecker.h"
#include "flight/animation/AnimatorHandler.h"
#include "flight/effects/ParticleSystemHandler.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "support/SceneTest.h"

using testing::ElementsAre;

namespace {

class FlightHelpersTest : public SceneTest {
protected:
    /// A gull whose graph runs that behaviour until the trigger Done.
    Animator& SpawnActor(const std::string& behaviour) {
        const SceneObject& actor = Spawn(R"(
SkeletonAnimation: {skeleton: gull}
Animator: {}
AnimatorHandler: {currentAnimator: ., skeletonAnimation: .})");
        actor.GetComponent<SkeletonAnimation>()->OnStart.Add(
            [this](const TrackEntry& entry) { played.push_back(entry.Name()); });
        Animator& animator = *actor.GetComponent<Animator>();
        // Again leads from any state to Play, so firing it during Play enters that state anew.
        // Done is the way out to Over.
        animator.SetGraph(std::make_shared<AnimatorGraph>(ParseYaml(
            "{triggers: [Done, Again], any: {to: Play, when: Again}, states: {Play: {behaviour: " + behaviour +
            ", transitions: {to: Over, when: Done}}, Over: {}}}")));
        return animator;
    }

    // The clips in the order they started. A clip that loops is entered once, because only its
    // start is recorded.
    std::vector<std::string> played;
};

TEST_F(FlightHelpersTest, ASimpleStateLeavesAfterItsRepeats) {
    const Animator& animator = SpawnActor(
        "{type: SimpleAnimationState, onStateEnterPlayClip: collision, addAnimationTimes: 2, "
        "isNeedExitStateOnAnimationComplete: true, exitStateTriggerName: Done}");
    // Two added repeats make three plays of 0.35 seconds, or 1.05 in all. This stops at 0.95,
    // still in Play, and the next run at 1.15, after the change to Over.
    RunSeconds(3 * 0.35f - 0.1f);
    EXPECT_EQ(animator.StateName(), "Play");
    RunSeconds(0.2f);
    EXPECT_EQ(animator.StateName(), "Over");
    RunSeconds(2);
    // Counted two seconds later, so a clip that went on repeating after the change would show up
    // as extra starts.
    EXPECT_EQ(played.size(), 4u);
}

TEST_F(FlightHelpersTest, RandomStatesNeverRepeatTheLastClipAndRespectWeights) {
    // The second number of each pair is the weight. At 0 idle must not come up, and with only two
    // clips left the ban on repeats must make them alternate, even at 9 to 1.
    SpawnActor("{type: SimpleRandomAnimationState, randomAnimations: [[collision, 1], [fly, 9], [idle, 0]]}");
    RunSeconds(4);
    EXPECT_GT(played.size(), 8u);
    // adjacent_find returns the end when no two neighbours are equal.
    EXPECT_EQ(std::ranges::adjacent_find(played), played.end());
    EXPECT_THAT(played, testing::Not(testing::Contains("idle")));
}

TEST_F(FlightHelpersTest, AStateWithOneRandomClipPlaysItOnce) {
    SpawnActor("{type: PenguinIdleAnimations, idleClips: [fly]}");
    RunSeconds(2);
    EXPECT_THAT(played, ElementsAre("fly"));
}

TEST_F(FlightHelpersTest, ALoopedRandomStateKeepsOneClipForAVisitAndTakesAnotherAtTheNext) {
    Animator& animator =
        SpawnActor("{type: SimpleRandomLoopedAnimationState, randomAnimations: [[collision, 1], [fly, 1]]}");
    int rounds = 0;
    animator.GetComponent<SkeletonAnimation>()->OnComplete.Add([&] { ++rounds; });
    RunSeconds(2);
    EXPECT_EQ(played.size(), 1u);
    // Several rounds completed but a single start: the clip loops, and is not chosen and started
    // again each time.
    EXPECT_GT(rounds, 1);
    animator.SetTrigger("Again");
    RunSeconds(1);
    // The first choice is random, so the order is left open. The second visit must take the clip
    // that the first did not.
    EXPECT_THAT(played, testing::UnorderedElementsAre("collision", "fly"));
}

TEST_F(FlightHelpersTest, ASkinStatePlaysTheClipOfItsPenguinsLook) {
    // The only entry in the state's list is for the look given here. "Odinary" matches this
    // penguin and gets z_dance; "None" does not, so the state falls back to its plain clip, idle.
    for (const auto& [look, clip] : {std::pair{"Odinary", "z_dance"}, {"None", "idle"}}) {
        const SceneObject& member = Instantiate(*Templates::Load("skits/member"));
        member.GetComponent<Animator>()->SetGraph(std::make_shared<AnimatorGraph>(ParseYaml(
            "states: {Play: {behaviour: {type: SkinAnimationState, onStateEnterPlayClip: idle, skinAnimationInfos: [[" +
            std::string(look) + ", z_dance]]}}}")));
        member.GetComponent<SkeletonAnimation>()->OnStart.Add(
            [this](const TrackEntry& entry) { played.push_back(entry.Name()); });
        // Enters the state and starts its clip without letting time pass.
        member.GetComponent<Animator>()->Advance(0);
        // Takes the list and leaves it empty, so the next look is judged by its own clips alone.
        EXPECT_THAT(std::exchange(played, {}), ElementsAre(clip));
    }
}

TEST_F(FlightHelpersTest, AnArrowShowsDotsInProportionToItsLength) {
    const std::tuple<const char*, float, int> cases[] = {{"flight/fling_arrow", 0, 2},
                                                         {"flight/fling_arrow", 2.5f, 6},
                                                         {"flight/throw_arrow", 0, 0},
                                                         {"flight/throw_arrow", 0.6f, 3}};
    for (const auto& [name, length, expected] : cases) {
        const SceneObject& object = Instantiate(*Templates::Load(name));
        PenguinArrow& arrow = *object.GetComponent<PenguinArrow>();
        arrow.Initialize();
        // Called twice on purpose: a second call must not add another set of dots.
        arrow.Initialize();
        arrow.Show(true);
        arrow.UpdateArrow(90, length);

        auto dots = object.GetComponentsInChildren<ThrowPointerElement>();
        // Dots that are not shown stay in the object with a scale of 0, so they have to be dropped
        // before counting.
        std::erase_if(dots, [](const auto* dot) { return dot->GetTransform().WorldScale().x == 0; });
        EXPECT_EQ(std::ssize(dots), expected) << name << " at " << length;
        // At 90 degrees the arrow points towards negative x, so the dots that show must lie
        // between the head and the start at 0.
        const float headX = object.FindDescendant("Head")->GetTransform().Position().x;
        for (const auto* dot : dots)
            EXPECT_THAT(dot->GetTransform().Position().x, testing::AllOf(testing::Lt(0), testing::Gt(headX)));
    }
}

TEST_F(FlightHelpersTest, AThrowPointerStreamsItsDotsUpToTheFillLevel) {
    Define("ThrowPointerElement: {}", "dot");
    const SceneObject& object = Spawn(R"(
ThrowPointer: {pointerElementTemplate: /dot, maxElementsCount: 4, distanceBetweenElements: 1, moveSpeed: 60,
               elementDistance: {min: 0, max: 3.5}, elementScale: {min: 1, max: 8}, elementsParentTransform: .})");
    ThrowPointer& pointer = *object.GetComponent<ThrowPointer>();
    pointer.Create(false);
    RunFrames();
    pointer.UpdatePointer(0.5f);

    std::vector<std::tuple<bool, int, int>> dots;
    for (const Transform* dot : object.GetTransform().Children()) {
        dots.emplace_back(dot->GetObject().IsActiveSelf(), RoundToInt(dot->LocalPosition().y),
                          RoundToInt(dot->LocalScale().x));
    }
    // The scale falls from 8 at distance 0 to 1 at 3.5, which is 8 - 2y: 6 at 1, 4 at 2 and 2 at
    // 3. The last dot has come round to the start, and it stays hidden there, as does the one at
    // 3, beyond the half that is filled.
    EXPECT_THAT(dots, ElementsAre(std::tuple(true, 1, 6), std::tuple(true, 2, 4), std::tuple(false, 3, 2),
                                  std::tuple(false, 0, 8)));
}

TEST_F(FlightHelpersTest, AnEffectPlayedOnceGoesBackToItsPoolAndAKeptOneStays) {
    auto& effects =
        *Instantiate(*Templates::Load("managers/ParticleSystemManager")).GetComponent<ParticleSystemManager>();
    Transform& parent = Scene::Create("Parent").GetTransform();
    parent.SetPosition({5, 0, 0});

    const Ref<ParticleSystemHandler> once =
        effects.PlaySystemOnce(ParticleSystemKeys::FX_COIN_PICK_UP, &parent, {1, 0, 0});
    // Only created, not played, which is why it is not alive below although its object stays
    // active.
    const Ref<ParticleSystemHandler> kept = effects.CreateSystem(ParticleSystemKeys::FX_COIN_PICK_UP, &parent);
    // The parent stands at 5 and the offset of 1 is counted from it.
    EXPECT_EQ(once->GetTransform().Position().x, 6);
    RunSeconds(0.2f);
    EXPECT_TRUE(once->IsAlive());
    EXPECT_FALSE(kept->IsAlive());
    RunSeconds(1);
    EXPECT_FALSE(once->GetObject().IsActiveSelf());
    EXPECT_TRUE(kept->GetObject().IsActiveSelf());

    // The same handler comes back, so the pool reuses what has finished and does not hand out the
    // kept one, which is still in use. This time the position is in world space, so x is 1 and not
    // 6.
    EXPECT_EQ(once, effects.PlaySystemOnce(ParticleSystemKeys::FX_COIN_PICK_UP, &parent, {1, 0, 0}, FromAngle(0),
                                           SortingLayer::Named("Background"), 7, TransformMode::World));
    EXPECT_EQ(once->GetTransform().Position().x, 1);
    EXPECT_EQ(once->ParticleSystems()[0]->SortingOrder(), 7);
    // An unknown name gives null and does not stop the game.
    EXPECT_EQ(effects.PlaySystemOnce("FX_unknown", nullptr), nullptr);

    // Goes through the effect files themselves, so one that is added without an entry in the
    // manager fails here by name. Files without the FX_ prefix are passed over.
    for (const std::string& path : Resources::List("effects")) {
        const std::string name = path.substr(path.rfind('/') + 1);
        EXPECT_TRUE(!name.starts_with("FX_") || effects.CreateSystem(name, nullptr))
            << name << " is not in the manager's list";
    }
}

TEST_F(FlightHelpersTest, TheTrajectoryCheckerFollowsTheParabola) {
    // Finds the height at x = 0. From -4 at a speed of 2 that takes 2 seconds, and 1 + 30 * 2 less
    // a fall of 40 is 21, under a gravity of 20.
    EXPECT_EQ(TrajectoryChecker::GetIntersectionPoint({-4, 1, 0}, {2, 30}), Vector2(0, 21));
    // Without sideways speed the path does not get to x = 0, so there is no point to return.
    EXPECT_EQ(TrajectoryChecker::GetIntersectionPoint({-4, 1, 0}, {0, 30}), std::nullopt);
    auto& checker = *Spawn("TrajectoryChecker: {dotsTimeInterval: 0.5}").GetComponent<TrajectoryChecker>();
    // The path is tried every half second. At 0.5 it is at (1, 12.5), below the box, and at 1 it
    // is at (2, 20), inside the one that spans 1 to 3 and 19 to 21.
    EXPECT_EQ(checker.GetIntersectionWithObstacle({0, 0, 0}, {2, 30}, {1, 19, 2, 2}), Vector2(2, 20));
    // The path is at its highest after 1.5 seconds, at 22.5, and so stays below a box that begins
    // at 30.
    EXPECT_EQ(checker.GetIntersectionWithObstacle({0, 0, 0}, {2, 30}, {1, 30, 2, 2}), std::nullopt);
}

}  // namespace

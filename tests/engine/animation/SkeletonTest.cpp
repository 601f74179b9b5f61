/*
 * Plays skeletons written as inline YAML and checks what they report and where their bones and
 * pieces end up. The fixture's listeners write to a list that Advance hands over and empties, so
 * each expectation covers what happened since the last call. Changes to a track or to an entry's
 * time show after the next Advance, even one of 0. Other tests sample a pose directly through
 * PiecesOf, or check that faulty data is refused.
 */
#include "assets/Yaml.h"
#include "engine/animation/BoneFollower.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonReader.h"
#include "engine/render/Sprite.h"
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

std::shared_ptr<SkeletonData> Skeleton(const std::string& yaml) {
    return std::make_shared<SkeletonData>(ReadSkeleton("test", ParseYaml(yaml)));
}

// An empty name skips Apply and leaves the pose at rest. Any other has to be in the data, since
// FindAnimation's result is dereferenced at once.
std::vector<SkeletonPose::Piece> PiecesOf(const SkeletonData& data, std::string_view animation, float time) {
    SkeletonPose pose(data);
    if (!animation.empty()) pose.Apply(*data.FindAnimation(animation), time, false);
    pose.Solve();
    std::vector<SkeletonPose::Piece> pieces;
    pose.ForEachPiece(glm::mat3(1), Color(), [&](const SkeletonPose::Piece& piece) { pieces.push_back(piece); });
    return pieces;
}

class SkeletonTest : public SceneTest {
protected:
    SkeletonTest() {
        // The general mix of 0 makes animations switch at once; only ease fades, over half a
        // second. slide and lift give no length and last until their last key, at 1.
        actor.SetData(Skeleton(R"(
            mix: 0
            bones: {arm: ~, hand: {parent: arm, at: [100, 0]}}
            animations:
              slide: {arm.move: {0: [0, 0], 1: [100, 0, linear]}, events: {0: go, 0.5: [half, 7]}}
              lift: {arm.turn: {0: 0, 1: [90, linear]}}
              far: {arm.move: [500, 0]}
              ease: {mix: 0.5, length: 1, arm.move: [300, 0]})"));
        actor.OnStart.Add([this](const TrackEntry& entry) { heard.push_back("start " + entry.Name()); });
        actor.OnComplete.Add([this](const TrackEntry& entry) { heard.push_back("end " + entry.Name()); });
        actor.OnEvent.Add([this](const TrackEntry&, const AnimationEvent& event) {
            heard.push_back(fmt::format("{} {}", event.name, event.value));
        });
    }

    std::vector<std::string> Advance(float seconds) {
        actor.Advance(seconds);
        return std::exchange(heard, {});
    }
    // Bone 1 is the arm, listed first; the root comes before it without being declared.
    Placement Arm() { return actor.BonePlacement(1); }

    SkeletonAnimation& actor = *Spawn("SkeletonAnimation: {scale: 1}").GetComponent<SkeletonAnimation>();
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, ReportsEveryEventAndRoundOnceHoweverLongTheStep) {
    actor.SetAnimation(0, "slide", true);
    EXPECT_THAT(Advance(0), ElementsAre("start slide", "go 0"));
    EXPECT_THAT(Advance(0.5f), ElementsAre("half 7"));
    // The step runs from 0.5 to 2.25. Each end, at 1 and at 2, is told before the events at 0 of
    // the next round, and a quarter of the third round puts the arm at 25.
    EXPECT_THAT(Advance(1.75f), ElementsAre("end slide", "go 0", "half 7", "end slide", "go 0"));
    EXPECT_FLOAT_EQ(Arm().at.x, 25);

    actor.SetAnimation(0, "lift", false);
    // Without looping the end is told once, however far the step overshoots, and the last pose
    // holds.
    EXPECT_THAT(Advance(5), ElementsAre("start lift", "end lift"));
    EXPECT_THAT(Advance(5), IsEmpty());
    EXPECT_FLOAT_EQ(Arm().turn, 90);
}

TEST_F(SkeletonTest, AQueuedAnimationTakesOverAtTheEndOfTheRound) {
    actor.SetAnimation(0, "lift", true);
    Advance(1.25f);
    actor.AddAnimation(0, "slide", false);
    EXPECT_THAT(Advance(0.5f), IsEmpty());
    // From 1.75 to 2.25 the round ends at 2, and the quarter second left over is already spent in
    // slide: 0.25 of 100 is 25.
    EXPECT_THAT(Advance(0.5f), ElementsAre("end lift", "start slide", "go 0"));
    EXPECT_FLOAT_EQ(Arm().at.x, 25);
    EXPECT_FLOAT_EQ(Arm().turn, 0) << "what is no longer keyed goes back to rest";

    actor.AddAnimation(0, "far", false);
    actor.SetAnimation(0, "lift", false);
    EXPECT_THAT(Advance(2), ElementsAre("start lift", "end lift")) << "setting drops the queue";
}

TEST_F(SkeletonTest, AHigherTrackOverridesOnlyWhatItKeys) {
    // The track's number decides, not the order of setting: far's move on 4 hides slide's on 0,
    // while the turn, which far does not key, still comes from lift.
    actor.SetAnimation(4, "far", false);
    actor.SetAnimation(0, "slide", false);
    actor.SetAnimation(1, "lift", false);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(Arm().at.x, 500);
    EXPECT_FLOAT_EQ(Arm().turn, 45);
    actor.ClearTrack(4);
    Advance(0);
    EXPECT_FLOAT_EQ(Arm().at.x, 50);
}

TEST_F(SkeletonTest, ScrubbingPosesAndCompletesOnce) {
    actor.SetAdvancesItself(false);
    const auto entry = actor.SetAnimation(2, "lift", false);
    RunSeconds(2);
    // The two seconds of frames would have taken lift past its end, had its time moved.
    EXPECT_THAT(Advance(0), ElementsAre("start lift"));
    entry->time = 1.2f;
    EXPECT_THAT(Advance(0), ElementsAre("end lift"));
    EXPECT_THAT(Advance(0), IsEmpty());
    entry->time = 0.5f;
    EXPECT_THAT(Advance(0), IsEmpty());
    EXPECT_FLOAT_EQ(Arm().turn, 45);
}

TEST_F(SkeletonTest, CrossFadesFromThePoseShownAlsoWhileScrubbed) {
    actor.SetAnimation(0, "ease", false);
    Advance(0);
    EXPECT_FLOAT_EQ(Arm().at.x, 300) << "the first animation has nothing to fade from";
    actor.SetAnimation(0, "far", false);
    Advance(0);
    actor.SetAnimation(0, "ease", false);
    // Halfway through ease's fade of 0.5 the arm is midway between 500 and 300.
    Advance(0.25f);
    EXPECT_FLOAT_EQ(Arm().at.x, 400);

    actor.SetAdvancesItself(false);
    // Switching off the actor's own advance holds the entry's time but not the fade, which at 0.25
    // + 0.3 seconds is over.
    RunSeconds(0.3f);
    Advance(0);
    EXPECT_FLOAT_EQ(Arm().at.x, 300);
}

TEST_F(SkeletonTest, ListenersMaySwapDataSetAnimationsAndDestroy) {
    actor.OnComplete.Add([this](const TrackEntry& entry) {
        if (entry.Name() != "lift") return Destroy(actor.GetObject());
        actor.SetData(Skeleton("{bones: {arm: ~}, animations: {next: {length: 1, arm.move: [7, 0]}}}"));
        actor.SetAnimation(0, "next", true);
    });
    const auto old = actor.SetAnimation(0, "lift", false);
    EXPECT_THAT(Advance(1), ElementsAre("start lift", "end lift", "start next"));
    EXPECT_FLOAT_EQ(Arm().at.x, 7);
    EXPECT_EQ(old->Name(), "lift");
    // Three rounds would fit in this step, but the first end destroys the object.
    EXPECT_THAT(Advance(3), ElementsAre("end next"));
}

TEST_F(SkeletonTest, AFollowerRidesItsBoneInTheMirrorToo) {
    actor.GetTransform().SetPosition({10, 20, 0});
    const Transform& hand = Instantiate(Define(R"(
        SkeletonAnimation:
        children: {Hand: {position: [0, 0, -10], BoneFollower: {bone: hand}}})"),
                                        &actor.GetTransform())
                                .FindDescendant("Hand")
                                ->GetTransform();
    SkeletonAnimation& rig = *hand.Parent()->GetComponent<SkeletonAnimation>();
    rig.SetData(actor.Data());
    rig.SetAnimation(0, "lift", false);
    rig.Advance(1.0f / 3);
    // A third of lift is 30 degrees, so the hand, 100 out, is at (0.866, 0.5) from (10, 20): with
    // no scale given, 100 units of the skeleton are 1 of the scene. The follower's own depth of
    // -10 stays.
    EXPECT_LT(glm::distance(hand.Position(), {10.866f, 20.5f, -10}), 0.001f);
    EXPECT_NEAR(hand.EulerAngles().z, 30, 0.01f);
    rig.SetMirrored(true);
    rig.Advance(0);
    // Mirrored, x is 10 - 0.866, and the turn of -30 reads as 330.
    EXPECT_LT(glm::distance(hand.Position(), {9.134f, 20.5f, -10}), 0.001f);
    EXPECT_NEAR(hand.EulerAngles().z, 330, 0.01f);
}

TEST_F(SkeletonTest, ABorrowedLoopKeepsItsOwnPeriod) {
    const auto data = Skeleton(R"(
        slots: {eye: fx_dot}
        animations:
          blink: {loop: true, length: 1, eye.sprite: {0.75: none}}
          stare: {like: blink, length: 5})");
    // Time 2.5 is 0.5 into blink's third round, with the dot shown; 2.8 is 0.8, past the key at
    // 0.75 that hides it.
    EXPECT_EQ(PiecesOf(*data, "stare", 2.5f).size(), 1);
    EXPECT_EQ(PiecesOf(*data, "stare", 2.8f).size(), 0);
}

TEST_F(SkeletonTest, ExtendsAndNestsOtherSkeletons) {
    const auto base = Resources::Named<SkeletonData>("penguin");
    const auto plain = PiecesOf(*base, "idle", 0.5f);
    // halo goes before the first slot drawn, so it becomes piece 0 and the others move up by one.
    const auto dressed = Skeleton(
        fmt::format("{{extends: penguin, swap: {{{}: fx_heart}}, slots: {{halo: {{sprite: fx_ring, before: {}}}}}}}",
                    plain[0].sprite.name, base->slots[base->drawOrder[0]].name));
    const auto pieces = PiecesOf(*dressed, "idle", 0.5f);
    ASSERT_EQ(pieces.size(), plain.size() + 1);
    EXPECT_EQ(&pieces[0].sprite, Sprite::Find("fx_ring"));
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // A swap goes by sprite, so each piece that shares the first one's sprite changes too.
        const bool isSwapped = &plain[i].sprite == &plain[0].sprite;
        EXPECT_EQ(&pieces[i + 1].sprite, isSwapped ? Sprite::Find("fx_heart") : &plain[i].sprite);
    }

    const auto scene = Skeleton(R"(
        slots: {pip: {skeleton: penguin, at: [300, 0], alpha: 0.5, phase: 0.25}}
        animations: {shot: {length: 9, pip.play: {2: idle}}})");
    // idle starts at 2 and has run for 0.25, to which the phase adds 0.25: the same moment as
    // plain's 0.5.
    const auto nested = PiecesOf(*scene, "shot", 2.25f);
    ASSERT_EQ(nested.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_LT(glm::distance(nested[i].matrix[3], plain[i].matrix[3] + Vector4(300, 0, 0, 0)), 0.001f);
        EXPECT_FLOAT_EQ(nested[i].color.a, plain[i].color.a / 2);
    }
}

TEST_F(SkeletonTest, RejectsMistakesInTheData) {
    // The first text spans two lines, so its message has to name the second.
    const std::pair<const char*, const char*> cases[] = {
        {"bones:\n  a: {parent: b}", "inline:2: unknown bone 'b'"},
        {"bones: {a: {parent: a}}", "after its parent"},
        {"slots: {a: no_such_picture}", "unknown sprite"},
        {"extends: nobody", "'nobody'"},
        {"swap: {fx_dot: fx_star}", "nothing shows"},
        {"slots: {a: {skeleton: penguin, play: knit}}", "'knit'"},
        {"animations: {a: {root.spin: 3}}", "unknown field"},
        {"animations: {a: {root.move: {0: 3}}}", "[x, y]"},
        {"animations: {a: {root.turn: {soon: 3}}}", "not a time"},
        {"animations: {a: {length: 1, events: {2: late}}}", "after the end"}};
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Skeleton(mistake.first); }, ThrowsMessage<DataError>(HasSubstr(mistake.second)));
    }
    EXPECT_THROW(Define("SkeletonAnimation: {skeleton: penguin, animation: knit}"), DataError);
    EXPECT_THROW(Define("{SkeletonAnimation: {skeleton: penguin}, children: {A: {BoneFollower: {bone: horn}}}}"),
                 DataError);
    EXPECT_THROW(actor.SetAnimation(0, "knit", false), std::runtime_error);
}

TEST_F(SkeletonTest, EverySkeletonOfTheGameLoads) {
    const std::vector<std::string> paths = Resources::List(SkeletonData::Folder);
    // Without a path the loop would pass having loaded nothing.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_NO_THROW(Resources::Load<SkeletonData>(path));
}

}  // namespace

/*
 * Opens the tower screen as it would look after a given number of wins and checks how it grows,
 * where the camera stops and how the hero stands on top. Open sets up the progress and shows the
 * screen; then five penguins fly in, the award pops up, and only after it is collected do the
 * tests scroll or tilt the tower. Positions are read from named objects under the active screen,
 * so the helpers work only while the tower is that screen. Each drop of a penguin is counted by
 * its sound in the trace.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "gui/core/GUIManager.h"
#include "harness/MenuGameTest.h"
#include "levels/LevelsManager.h"
#include "levels/building/BackgroundForm.h"
#include "levels/tower/TowerMainPenguin.h"
#include "levels/tower/TowerScreen.h"
#include "levels/tower/TowerSegment.h"
#include "levels/tower/TowerTrajectory.h"

namespace {

constexpr int Stages = 44;
// Eleven stages fill one location, so the 44 stages fill four. With 15 wins, for example, the
// first location is full and the second holds 4 of its 11 shares.
constexpr float StageFill = 1.0f / 11;
// The fill of the next location right after a win that completes one, as with 11 or 33 wins. It is
// less than a stage's share of about 0.091.
constexpr float SpillOver = 0.061f;
constexpr float HeroHeight = 2.7f;

class TowerTest : public MenuGameTest {
protected:
    // Skips the long scroll of a first visit; the test of that scroll switches it back on before
    // it calls Open.
    TowerTest() { TowerScreen::IsFirstTimeShow = false; }

    /// With the store as it is just after that many wins.
    void Open(int won) {
        EnterMenu();
        // The list counts from 0, so index won is the stage that follows that many wins. After the
        // last win none follows, so a fixed entry is used and IsGameComplete tells the tower that
        // it is finished. Both have to be set before the screen is shown.
        LevelsManager::CurrentStageLevelID() = LevelsManager::StageLevelsInfos().at(won < Stages ? won : 3).levelID;
        LevelsManager::IsGameComplete = won >= Stages;
        GUIManager::ShowScreen(GUIScreenType::Tower);
        Until("screen show Tower");
    }
    void UntilAward() { Until("popup show MoneyFlying", 10); }
    void CollectAward() {
        UntilAward();
        Tap("Collect");
        Until("popup hide MoneyFlying");
        Wait(1);
    }
    /// Positive goes up the tower.
    void Scroll(int swipes) {
        // For a positive count the finger goes from y = 1400 to y = 600, and for a negative one
        // the other way.
        const float reach = swipes > 0 ? 400 : -400;
        for (int i = 0; i < std::abs(swipes); ++i) Swipe({540, 1000 + reach}, {540, 1000 - reach}, 0.1);
    }

    template <class T>
    static T& Part() {
        // The search covers inactive objects as well, since the tests also ask for the hero while
        // he is hidden. The part has to exist, as the result is dereferenced unchecked.
        return *GUIManager::ActiveScreen()->GetObject().GetComponentInChildren<T>(Search::All);
    }
    static Vector2 PlaceOf(std::string_view name) {
        return GUIManager::ActiveScreen()->GetObject().FindDescendant(name)->GetTransform().Position();
    }
    // The name of the location is found two levels above the object.
    static std::string LocationOf(std::string_view name) {
        const SceneObject* object = GUIManager::ActiveScreen()->GetObject().FindDescendant(name);
        return object->GetTransform().Parent()->Parent()->GetObject().Name();
    }
    /// How far up the tower's view a height is, from 0 at its foot to 1 at its head.
    static float ShareOfView(float y) {
        // With the camera at 30 and a size of 10 the view runs from 20 to 40, so a height of 25
        // gives (25 - 20) / 20 = 0.25. Heights outside the view give values below 0 or above 1.
        const Camera& camera = Part<Camera>();
        const float size = camera.OrthographicSize();
        return (y - (camera.GetTransform().Position().y - size)) / (2 * size);
    }
    /// Whether all that the camera sees lies within the walls' outer edges, past which the world is empty.
    static bool IsViewWithinTheWalls() {
        std::optional<Bounds> walls;
        for (const BackgroundForm* wall :
             GUIManager::ActiveScreen()->GetObject().GetComponentsInChildren<BackgroundForm>()) {
            for (const MeshRenderer* part : wall->GetObject().GetComponentsInChildren<MeshRenderer>()) {
                const Bounds bounds = part->WorldBounds();
                // Starting from the first part, and not from empty bounds, keeps the origin from
                // being counted as wall. If no wall is found the result is false.
                if (!walls) walls = bounds;
                walls->Encapsulate(bounds.Min());
                walls->Encapsulate(bounds.Max());
            }
        }
        const Camera& camera = Part<Camera>();
        const Vector2 centre = camera.GetTransform().Position();
        const Vector2 half(camera.OrthographicSize() * camera.Aspect(), camera.OrthographicSize());
        return walls && glm::all(glm::lessThanEqual(Vector2(walls->Min()), centre - half)) &&
               glm::all(glm::lessThanEqual(centre + half, Vector2(walls->Max())));
    }
    static float HeroOffTop() {
        return glm::distance(PlaceOf("Hero"), Vector2(Part<TowerSegment>().CurrentTopPosition()));
    }
    /// Its rows are of three and of two in turn, and each is drawn once it has grown to its size.
    static int PenguinsOnThePile() {
        SkeletonAnimation& pile = *Part<TowerSegment>().GetObject().GetComponentInChildren<SkeletonAnimation>();
        int count = 0;
        // The rows are numbered from 0, and the loop ends at the first number without a bone. With
        // rows 0 to 2 grown the count is 3 + 2 + 3 = 8; a row at half its size or less is not
        // counted.
        for (int row = 0; const std::optional<int> bone = pile.Data()->FindBone(fmt::format("tier_{}", row)); ++row) {
            if (pile.BonePlacement(*bone).scale.y > 0.5f) count += row % 2 == 0 ? 3 : 2;
        }
        return count;
    }
};

struct Visit {
    int won;
    const char* location;
    float fill;
    const char* sweetheart;

    friend std::ostream& operator<<(std::ostream& out, const Visit& visit) { return out << visit.won; }
};

class TowerVisitTest : public TowerTest, public testing::WithParamInterface<Visit> {};

TEST_P(TowerVisitTest, GrowsByOneStageAndEndsWithTheHeroInViewOnTop) {
    const Visit& visit = GetParam();
    Open(visit.won);
    Wait(2);
    // Two seconds in, the penguins' show is still running and the player must not be able to
    // interrupt it.
    EXPECT_FALSE(IsInputFree());
    UntilAward();

    EXPECT_EQ(LocationOf("Segment"), visit.location);
    EXPECT_EQ(LocationOf("Sweetheart"), visit.sweetheart);
    EXPECT_NEAR(Part<TowerSegment>().CurrentFill(), visit.fill, 0.002);
    // A full location holds 60, so a stage won brings about the five that flew in, and no more.
    EXPECT_NEAR(PenguinsOnThePile(), 60 * visit.fill, 5);
    EXPECT_LT(HeroOffTop(), 0.1);
    // The whole pile shows between the interface's rows: its foot over "Next stage", which stands up to a fifth of the
    // way up, and the hero's head under the coins.
    EXPECT_GT(ShareOfView(PlaceOf("Segment").y), 0.2f);
    EXPECT_LT(ShareOfView(PlaceOf("Hero").y + HeroHeight), 0.92f);
    // However far the camera draws back for it.
    EXPECT_TRUE(IsViewWithinTheWalls());
    EXPECT_EQ(Trace::Count("sound wm_drop"), 5);
    // The flag is raised by the visit that completes the tower and by no earlier one.
    EXPECT_EQ(TowerScreen::IsFirstTimeGameComplete.Get(), visit.won == Stages);
}

// The cases lie around the points where a location changes. After 10 wins Snow holds 10 of 11
// shares; the 11th fills it, and the visit ends in Dawn with only the spill-over; the 12th gives
// Dawn one full share. The sweetheart waits one location above the segment, and after 44 wins
// Night is full with nothing to spill into.
INSTANTIATE_TEST_SUITE_P(Wins, TowerVisitTest,
                         testing::Values(Visit{1, "Snow", StageFill, "Dawn"}, Visit{4, "Snow", 4 * StageFill, "Dawn"},
                                         Visit{7, "Snow", 7 * StageFill, "Dawn"},
                                         Visit{10, "Snow", 10 * StageFill, "Dawn"},
                                         Visit{11, "Dawn", SpillOver, "Sunset"}, Visit{12, "Dawn", StageFill, "Sunset"},
                                         Visit{21, "Dawn", 10 * StageFill, "Sunset"},
                                         Visit{33, "Night", SpillOver, "Space"}, Visit{44, "Night", 1, "Space"}));

TEST_F(TowerTest, TheFirstVisitScrollsDownFromTheSweetheartBeforeAnyoneFlies) {
    TowerScreen::IsFirstTimeShow = true;
    Open(1);
    Wait(1);
    EXPECT_GT(PlaceOf("Camera").y, PlaceOf("Sweetheart").y);
    // The flag is still up during the scroll and is down by the time the first penguin lands.
    EXPECT_TRUE(TowerScreen::IsFirstTimeShow);

    Until("sound wm_drop");
    EXPECT_GT(ShareOfView(PlaceOf("Segment").y), 0.2f);
    EXPECT_LT(ShareOfView(Part<TowerSegment>().CurrentTopPosition().y), 0.8f);
    EXPECT_FALSE(TowerScreen::IsFirstTimeShow);
}

TEST_F(TowerTest, AFinishedTowerIsShownFullWithTheHeroAlreadyOnIt) {
    // With the completion already seen, no penguins fly: the award comes within a second, no drop
    // is heard, and the fill is 0.99 instead of the 1 that the completing visit ends with.
    TowerScreen::IsFirstTimeGameComplete = true;
    Open(Stages);
    Until("popup show MoneyFlying", 1);

    EXPECT_EQ(LocationOf("Segment"), "Night");
    EXPECT_FLOAT_EQ(Part<TowerSegment>().CurrentFill(), 0.99f);
    EXPECT_TRUE(Part<TowerMainPenguin>().IsActiveAndEnabled());
    EXPECT_LT(HeroOffTop(), 0.1);
    EXPECT_EQ(Trace::Count("sound wm_drop"), 0);
    Tap("Collect");
}

TEST_F(TowerTest, SwipesScrollThroughTheLocationsBetweenTheGroundAndTheSweetheart) {
    Open(15);
    CollectAward();
    const float extent = Part<TowerScreen>().CameraVerticalExtent();
    const Color dawn = Part<Camera>().ClearColor().value();

    // More swipes than the way down needs, so the camera runs into its lower stop, one extent
    // above the anchor.
    Scroll(-6);
    EXPECT_NEAR(PlaceOf("Camera").y, PlaceOf("Anchor").y + extent, 0.01);
    // The same segment serves whichever location is in view. Snow was completed long ago, so it
    // shows as full, and the hero is hidden because he stands further up, in Dawn.
    EXPECT_EQ(LocationOf("Segment"), "Snow");
    EXPECT_FLOAT_EQ(Part<TowerSegment>().CurrentFill(), 0.99f);
    EXPECT_FALSE(Part<TowerMainPenguin>().IsActiveAndEnabled());
    EXPECT_NE(Part<Camera>().ClearColor(), dawn);

    // Coming back up has to restore the segment's real fill, 4 of 11 shares for 15 wins, and the
    // hero on top of it.
    Scroll(8);
    EXPECT_NEAR(PlaceOf("Camera").y, PlaceOf("Sweetheart").y + extent, 0.01);
    EXPECT_EQ(LocationOf("Segment"), "Dawn");
    EXPECT_NEAR(Part<TowerSegment>().CurrentFill(), 4 * StageFill, 0.002);
    EXPECT_TRUE(Part<TowerMainPenguin>().IsActiveAndEnabled());
    EXPECT_LT(HeroOffTop(), 0.1);
    EXPECT_GT(PlaceOf("Cloud").y, PlaceOf("Camera").y);
}

TEST_F(TowerTest, TiltSwaysTheTowerAndItsHeroOnlyOnceTheAwardIsTaken) {
    Open(10);
    // The key is held from before the award, so an upright tower at that point shows that the tilt
    // is being ignored, not that it is absent.
    Input::SetKey(Key::Right, true);
    UntilAward();
    Wait(1);
    const auto lean = [] { return PlaceOf("Hero").x - PlaceOf("Segment").x; };
    // The balancing animation is read from track 1 of the hero's skeleton.
    const auto balance = [] { return Part<TowerMainPenguin>().GetComponent<SkeletonAnimation>()->Current(1)->Name(); };
    EXPECT_NEAR(lean(), 0, 0.3);

    Tap("Collect");
    Wait(3);
    EXPECT_GT(lean(), 2);
    EXPECT_EQ(balance(), "shake");

    Input::SetKey(Key::Right, false);
    Wait(2);
    EXPECT_NEAR(lean(), 0, 0.5);
    EXPECT_EQ(balance(), "no_shake");
}

TEST_F(TowerTest, NoTwoPenguinsOfAStageTakeTheSamePath) {
    Open(5);
    // Early enough for the five flights to be still under way, as their animations are what is
    // read below.
    Wait(0.6);
    std::vector<std::string> paths;
    for (const auto* flight : Part<TowerTrajectory>().GetObject().GetComponentsInChildren<TrajectoryAnimation>()) {
        paths.push_back(flight->GetComponent<SkeletonAnimation>()->Current(0)->Name());
    }
    // Which penguin takes which path is left open, but each of the five paths has to occur exactly
    // once.
    EXPECT_THAT(paths, testing::UnorderedElementsAre("path_1", "path_2", "path_3", "path_4", "path_5"));
}

}  // namespace

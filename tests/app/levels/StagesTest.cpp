#include <ranges>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "flight/Heading.h"
#include "flight/camera/CameraController.h"
#include "flight/obstacles/ObstacleCoin.h"
#include "flight/obstacles/tutorials/ObstacleFlyTutorial.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "harness/MenuGameTest.h"
#include "harness/ScreenContents.h"
#include "harness/autopilot/Autopilot.h"
#include "harness/autopilot/Course.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/format/StageLevelsId.h"
#include "screens/hud/UniversalScreen.h"

namespace {

/// Accepts what must be accepted and declines the rest, until the next menu has been left alone for a while.
void FindTheWayToTheMenu(SimulatedGame& game) {
    constexpr int QuietLooks = 4;
    const int menusBefore = Trace::Count("state MainMenu");
    for (int looks = 0, quiet = 0; quiet < QuietLooks; ++looks) {
        game.Wait(0.5);
        const ScreenContents screen = ScreenContents::Read();
        if (looks > 300) throw std::runtime_error("There is no way on. The screen has:\n" + screen.Describe());

        const bool isInMenu = Trace::Count("state MainMenu") > menusBefore && !GUIManager::ActivePopup() &&
                              screen.FindControl("TouchField");
        quiet = isInMenu ? quiet + 1 : 0;
        for (const char* name : {"ACCEPT", "Close", "Collect", "Claim", "Next", "Magnet"}) {
            const ScreenContents::Control* control = screen.FindControl(name);
            if (!control || isInMenu) continue;
            game.Down(control->position);
            game.Up();
            break;
        }
    }
}

/// Plays the current stage. It gets three tries, since a gun can fire just as the autopilot passes its muzzle.
testing::AssertionResult Wins(SimulatedGame& game) {
    std::string heights;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0) FindTheWayToTheMenu(game);
        const Autopilot::Outcome outcome = Autopilot(game, Autopilot::Hand::Steady()).Play();
        if (outcome.isWon) return testing::AssertionSuccess();
        heights += fmt::format(" {:.0f}", outcome.height);
    }
    return testing::AssertionFailure() << "it lost at the heights" << heights;
}

std::vector<std::string> StagesAfterTheTutorial() {
    std::vector<std::string> ids;
    for (const std::string_view id : StageLevelsId::All) {
        if (id.starts_with("stage")) ids.emplace_back(id);
    }
    return ids;
}

class StageTest : public MenuGameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        PlayerStore::SetString("stage_level_id", GetParam());
        Until("stage " + GetParam());
    }
};

TEST_P(StageTest, CanBeWon) {
    EXPECT_TRUE(Wins(*this));
}

TEST_P(StageTest, IsNotWonByFlingingStraightUp) {
    EXPECT_FALSE(Autopilot(*this, {.onlyFlingsUp = true}).Play().isWon);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageTest, testing::ValuesIn(StagesAfterTheTutorial()),
                         [](const auto& stage) { return stage.param; });

/// Whether a penguin could squeeze from above the bear to the finish without touching anything that stands still,
/// snow included: a way up that asks for no slab to be broken. What moves is left out, since it moves away.
bool IsOpenPastTheSnow(const Course& course) {
    constexpr float Cell = 0.2f, Start = 12, FaceX = 5.3f;
    const int columns = RoundToInt(2 * FaceX / Cell) + 1, rows = RoundToInt((course.finishHeight - Start) / Cell) + 1;
    const auto centre = [&](int cell) {
        return Vector2(-FaceX + float(cell % columns) * Cell, Start + float(cell / columns) * Cell);
    };
    const auto isOpen = [&](int cell) {
        return std::ranges::none_of(course.things, [&](const Course::Thing& thing) {
            return !thing.IsMoving() && thing.surface != Course::Surface::Muzzle &&
                   thing.Nearest(centre(cell), 0).gap < 0;
        });
    };

    std::vector<char> seen(std::size_t(columns * rows), 0);
    std::vector<int> open;
    for (int cell = 0; cell < columns; ++cell) {
        if (std::abs(centre(cell).x) >= 1 || !isOpen(cell)) continue;
        seen[std::size_t(cell)] = 1;
        open.push_back(cell);
    }
    while (!open.empty()) {
        const int cell = open.back();
        open.pop_back();
        if (cell / columns == rows - 1) return true;
        for (const int next : {cell - columns, cell + columns, cell % columns ? cell - 1 : -1,
                               cell % columns < columns - 1 ? cell + 1 : -1}) {
            if (next < 0 || next >= columns * rows || seen[std::size_t(next)]) continue;
            seen[std::size_t(next)] = 1;
            if (isOpen(next)) open.push_back(next);
        }
    }
    return false;
}

/// The stages before the one whose every way up is plugged with snow. Till then a slab is something to go round, or to
/// break for the coins behind it; a stage that can only be climbed by breaking slabs, each of which throws the penguin
/// back down, asks more of a newcomer than the stages around it.
std::vector<std::string> StagesBeforeThePlugs() {
    std::vector<std::string> ids = StagesAfterTheTutorial();
    ids.erase(std::ranges::find(ids, "stage_1_15"), ids.end());
    return ids;
}

class EarlyStageTest : public StageTest {};

TEST_P(EarlyStageTest, LeavesAWayRoundItsSnow) {
    EXPECT_TRUE(IsOpenPastTheSnow(Course::Read(0, std::numeric_limits<float>::max())));
}

INSTANTIATE_TEST_SUITE_P(Stages, EarlyStageTest, testing::ValuesIn(StagesBeforeThePlugs()),
                         [](const auto& stage) { return stage.param; });

/// Where an object's pictures fall on the screen, in pixels, as the camera that draws them sees them. Animations may
/// be left out: the sprites of a pose reach well past what it draws, and the menu's only ones play within their plates.
Rect OnScreen(const SceneObject& object, const Camera& camera, bool withAnimations = true) {
    std::optional<Rect> area;
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
        if (!withAnimations && dynamic_cast<const SkeletonAnimation*>(renderer)) continue;
        const Bounds bounds = renderer->WorldBounds();
        const Vector2 a = camera.WorldToScreen(bounds.Min()), b = camera.WorldToScreen(bounds.Max());
        const Vector2 low = glm::min(a, b), high = glm::max(a, b);
        area = area ? Rect::Between(glm::min(area->Min(), low), glm::max(area->Max(), high)) : Rect::Between(low, high);
    }
    return area.value_or(Rect{});
}

class StageStartTest : public MenuGameTest, public testing::WithParamInterface<std::string> {};

// The menu shows each stage's start under its counters and buttons, and its coins lead the eye up the way to fling. A
// coin with an edge behind a button reads as one the button covers, so each coin's picture must stand clear of every
// part's rectangle.
TEST_P(StageStartTest, ShowsEveryCoinOfItsStartClearOfTheMenu) {
    constexpr std::array Parts = {"Coins", "Hearts", "Offer",  "Settings", "Achievements",
                                  "Skins", "Quests", "Magnet", "Shield",   "SwipeHint/Band"};
    PlayerStore::SetString("stage_level_id", GetParam());
    PlayerStore::SetInt("level_complete_count", 12);  // Enough wins for the Free chest, which stands under the hearts.
    EnterMenu();
    ASSERT_EQ(LevelsManager::StageLevelInfoProp().levelID, GetParam());
    const SceneObject& hud = Scene::FindAll<UniversalScreen>().at(0)->GetObject();

    std::vector<std::pair<std::string_view, Rect>> parts;
    for (const std::string_view path : Parts) {
        const SceneObject* part = &hud;
        for (const auto name : std::views::split(path, '/')) {
            part = part ? part->FindDescendant(std::string_view(name.begin(), name.end())) : nullptr;
        }
        ASSERT_TRUE(part && part->IsActiveInHierarchy()) << path;
        parts.emplace_back(path, OnScreen(*part, GUIManager::GUICamera(), false));
        ASSERT_GT(parts.back().second.width, 0) << path;
    }

    const Camera& camera = LevelsManager::CurrentLevel()->CachedCameraController()->GameCamera();
    int coinsInSight = 0;
    for (const ObstacleCoin* coin : Scene::FindAll<ObstacleCoin>()) {
        const Rect picture = OnScreen(coin->GetObject(), camera);
        const Vector2 middle = picture.Center();
        if (middle.y > static_cast<float>(Screen::Height)) continue;  // Above the view, for the flight to find.
        ++coinsInSight;
        for (const auto& [path, area] : parts) {
            EXPECT_FALSE(picture.Overlaps(area))
                << "a coin at " << middle.x << ", " << middle.y << " px is behind " << path;
        }
    }
    EXPECT_GT(coinsInSight, 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageStartTest, testing::ValuesIn(StagesAfterTheTutorial()),
                         [](const auto& stage) { return stage.param; });

/// Whether the point lies within the outline of something that stands still: an odd number of its edges cross the
/// line to its left.
bool IsInsideAWall(const Course& course, Vector2 point) {
    return std::ranges::any_of(course.things, [&](const Course::Thing& thing) {
        if (thing.IsMoving()) return false;
        int crossings = 0;
        for (const Course::Stroke& stroke : thing.strokes) {
            const Vector2 a = stroke.from, b = stroke.to;
            if ((a.y > point.y) != (b.y > point.y) && a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) < point.x)
                ++crossings;
        }
        return crossings % 2 == 1;
    });
}

class StartLabelsTest : public StageStartTest {};

// Ice behind a button's label reads as a line through the word. The side walls stand behind the corner buttons by
// design, so only what reaches into the way between them counts.
TEST_P(StartLabelsTest, RunsNoLedgeBehindTheLabelsOfTheButtonsOnTheRight) {
    constexpr float Reach = 4.6f;  ///< Inside the faces of the side walls and their facets.
    PlayerStore::SetString("stage_level_id", GetParam());
    PlayerStore::SetInt("level_complete_count", 12);
    EnterMenu();
    const SceneObject& hud = Scene::FindAll<UniversalScreen>().at(0)->GetObject();
    const Camera& camera = LevelsManager::CurrentLevel()->CachedCameraController()->GameCamera();
    const Course course = Course::Read(0, std::numeric_limits<float>::max());

    int labels = 0;
    for (const char* button : {"Achievements", "Skins", "Quests"}) {
        const SceneObject* part = hud.FindDescendant(button);
        ASSERT_TRUE(part) << button;
        for (const vx2dTextMesh* label : part->GetComponentsInChildren<vx2dTextMesh>()) {
            const Rect pixels = OnScreen(label->GetObject(), GUIManager::GUICamera());
            ++labels;
            const Vector2 a{camera.ScreenToWorld(pixels.Min())}, b{camera.ScreenToWorld(pixels.Max())};
            const Vector2 low = glm::min(a, b), high = glm::max(a, b);
            std::optional<Vector2> inside;
            for (float x = low.x; x <= std::min(high.x, Reach) && !inside; x += 0.05f) {
                for (float y = low.y; y <= high.y && !inside; y += 0.05f) {
                    if (IsInsideAWall(course, {x, y})) inside = Vector2(x, y);
                }
            }
            EXPECT_FALSE(inside) << "ice at " << inside->x << ", " << inside->y << " stands behind the label of "
                                 << button;
        }
    }
    EXPECT_EQ(labels, 3);
}

// The stages that a newcomer meets in the full menu.
INSTANTIATE_TEST_SUITE_P(Stages, StartLabelsTest, testing::Values("tutorial_3", "stage_1_1", "stage_1_2", "stage_1_3"),
                         [](const auto& stage) { return stage.param; });

class JourneyTest : public GameTest {};

TEST_F(JourneyTest, ANewPlayerWinsEveryStageInOrderAndCompletesTheTower) {
    PlayerStore::SetInt("current_gdpr_group", 1);  // Two dialogs, and no wheel of ages to turn.
    FindTheWayToTheMenu(*this);

    for (const StageLevelInfo& stage : LevelsManager::StageLevelsInfos()) {
        ASSERT_EQ(LevelsManager::StageLevelInfoProp().levelID, stage.levelID);
        ASSERT_FALSE(LevelsManager::IsGameComplete.Get());
        ASSERT_TRUE(Wins(*this)) << stage.levelID;
        FindTheWayToTheMenu(*this);
    }
    EXPECT_TRUE(LevelsManager::IsGameComplete.Get());
    EXPECT_EQ(Trace::Count("screen show Tower"), 44);
    EXPECT_EQ(Trace::Count("lesson ends"), 1);
    EXPECT_EQ(LevelsManager::StageLevelInfoProp().levelID, "stage_1_1");
}

}  // namespace

namespace {

/// A throw held for a while, and then a pull in the lesson, as long as a player might make it and a few degrees off
/// the arrow, within what the lesson takes.
struct LessonCase {
    float hold;        ///< Seconds from the pull to the release of the throw.
    float lessonPull;  ///< Virtual pixels.
    float miss;        ///< Degrees off the arrow.
};

class FlingLessonTest : public GameTest, public testing::WithParamInterface<LessonCase> {
protected:
    FlingLessonTest() {
        for (const char* key :
             {"is_gdpr_passed", "is_story_shown", "is_throw_tutorial_shown", "is_first_tutorial_phase_complete"})
            PlayerStore::SetInt(key, 1);
        PlayerStore::SetInt("is_first_launch_subscription", 0);
        PlayerStore::SetString("stage_level_id", "tutorial_2");
    }
};

// The lesson lets the penguin go only along its arrow, so what it teaches must win: a fling that ends in "Save him!"
// tells a newcomer that the lesson was wrong, and nothing says that he may fling once more.
TEST_P(FlingLessonTest, TheLessonsOwnFlingReachesTheFinish) {
    std::optional<float> arrow;
    ObstacleFlyTutorial::OnFlyTutorialEnter.Add([&](float angle) { arrow = angle; });
    Until("state MainMenu");
    Wait(1);
    Down({540, 900});
    Until("state Aiming");
    Wait(0.6);
    Move({455, 500});
    Wait(GetParam().hold);
    Up();
    Until("lesson begins");
    Wait(1);
    ASSERT_TRUE(arrow);

    const Vector2 pull = -DirectionOf(*arrow + GetParam().miss) * GetParam().lessonPull;
    Swipe({540, 900}, Vector2(540, 900) + pull, 0.3);
    Until("lesson ends", 1);
    ASSERT_TRUE(RunUntil([] { return Trace::Count("state ResultWin") + Trace::Count("state Revive") > 0; }, 10));
    EXPECT_EQ(Trace::Count("state Revive"), 0);
    EXPECT_EQ(Trace::Count("state ResultWin"), 1);
}

std::string LessonCaseName(const testing::TestParamInfo<LessonCase>& info) {
    const LessonCase& lesson = info.param;
    return fmt::format("Held{}Pulled{}{}{}", RoundToInt(lesson.hold * 10), lesson.lessonPull,
                       lesson.miss < 0 ? "Right" : "Left", std::abs(lesson.miss));
}

INSTANTIATE_TEST_SUITE_P(Stages, FlingLessonTest,
                         testing::Values(LessonCase{0.3f, 300, 0}, LessonCase{0.3f, 400, -4}, LessonCase{0.3f, 700, 4},
                                         LessonCase{1.5f, 330, 3}, LessonCase{1.5f, 500, -2}),
                         LessonCaseName);

}  // namespace

/*
 * Handles the real level editor through the display's pointer and SDL events, to check that
 * unsaved changes are not lost without a question. A test starts with a level of one coin, written
 * to a temporary folder and loaded into the panel, so that file and editor agree. It may then drag
 * the coin, close, clear, save or discard, and it looks at the prompt, the title and the file's
 * text. Without a display or xdotool the tests are skipped.
 */
#include <SDL.h>

#include "editor/window/EditorWindow.h"
#include "engine/scene/Templates.h"
#include "engine/storage/AtomicFile.h"
#include "flight/obstacles/ObstacleBase.h"
#include "frame/data/json/JsonConvert.h"
#include "levels/authoring/LevelsCreater.h"
#include "levels/format/LevelDescription.h"
#include "support/FileSizeLimit.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The tests compare the file with this text character by character to show that nothing was
// written over it.
constexpr std::string_view OneCoin =
    R"({"formInfos":[],"obstacleDescriptions":[{"position":{"x":0,"y":10,"z":0},"obstacleTypes":9,"additionalInfo":""}]})";

/// The editor in a window that nobody sees, handled with the pointer and the window's own events.
class EditorWindowTest : public SceneTest {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") || std::system("xdotool --version >/dev/null") != 0) {
            GTEST_SKIP() << "It needs a display, and xdotool to move its pointer";
        }
        // The folder and the name come first, since they decide where WriteString puts the level.
        // The file must be there before the panel loads it.
        bench.SetLevelsFolder(folder.Path());
        bench.SetLevelName("level");
        bench.CameraTransform().SetPosition({0, 10, 0});
        EXPECT_TRUE(bench.WriteString(OneCoin));
        // Set outright, whatever the umask made of the new file, so that the save test has known
        // permissions to find again.
        fs::permissions(File(), fs::perms(0664));
        editor.emplace(bench);
        Editor().Panel().Load();
        Frames(2);
    }

    fs::path File() const { return folder.Path() / "level.txt"; }
    std::string FileText() const { return AtomicFile::Read(File()).value_or("no file"); }
    // Looked up anew on each call; at(0) throws if the level holds no obstacle.
    ObstacleBase& Coin() const { return *bench.GetObject().GetComponentsInChildren<ObstacleBase>().at(0); }

    /// Whether the window is still open after them.
    bool Frames(int count = 1) {
        bool isOpen = true;
        // Stops at the first Step that answers false, so a closed window is not stepped again.
        for (int frame = 0; frame < count && isOpen; ++frame) isOpen = Editor().Step();
        return isOpen;
    }
    // SDL numbers its windows from 1, so the first of the ids 1 to 15 that exists is taken for the
    // editor's.
    static SDL_Window& Sdl() {
        for (Uint32 id = 1; id < 16; ++id) {
            if (SDL_Window* found = SDL_GetWindowFromID(id)) return *found;
        }
        throw std::runtime_error("There is no window");
    }
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    /// The display's own pointer, moved and pressed as a hand would, at a place in the window.
    void Pointer(std::string_view action, std::optional<Vector2> place = {}) {
        std::string command = "xdotool";
        if (place) {
            int x = 0, y = 0;
            // xdotool counts from the corner of the display and place from that of the window:
            // with the window at (100, 50), the place (20, 30) becomes (120, 80).
            SDL_GetWindowPosition(&Sdl(), &x, &y);
            command += fmt::format(" mousemove {} {}", x + RoundToInt(place->x), y + RoundToInt(place->y));
        }
        ASSERT_EQ(std::system(fmt::format("{} {}", command, action).c_str()), 0) << command << " " << action;
        Frames(3);
    }
    void Drag(Vector2 from, Vector2 to) {
        Pointer("", from);
        Pointer("mousedown 1");
        // Goes in quarters, with frames played after each, so the editor sees the pointer travel
        // rather than jump: from x 0 to 40 it passes 10, 20 and 30.
        for (const float step : {0.25f, 0.5f, 0.75f, 1.0f}) Pointer("", glm::mix(from, to, step));
        Pointer("mouseup 1");
    }
    /// Whether the window is still open after the click.
    bool Click(std::string_view button) {
        const std::optional<Vector2> place = Editor().Panel().ButtonPlace(button);
        EXPECT_TRUE(place) << button;
        // The expectation has already failed by now; this only avoids using an empty place.
        if (!place) return true;
        Pointer("click 1", place);
        return Frames();
    }
    /// As a window manager asks. Whether the window is still open after it.
    bool Close() {
        Push(SDL_Event{.type = SDL_QUIT});
        return Frames(3);
    }
    // The star before the title marks unsaved changes. A failed ASSERT leaves this helper only,
    // and the calling test runs on.
    void MoveTheCoin() {
        Drag(Editor().ToWindow(Coin().GetTransform().Position()), Editor().ToWindow({3, 12, 0}));
        ASSERT_NEAR(Coin().GetTransform().Position().x, 3, 0.1f);
        ASSERT_THAT(Editor().Title(), StartsWith("*level"));
    }

    // Members are destroyed in reverse order, so the editor goes before the folder. It is optional
    // because SetUp can build it only after writing the level, and not at all when the test is
    // skipped.
    TemporaryFolder folder;
    LevelsCreater& bench = *Instantiate(*Templates::Load("editor/bench")).GetComponent<LevelsCreater>();
    std::optional<EditorWindow> editor;
    EditorWindow& Editor() { return *editor; }
};

TEST_F(EditorWindowTest, WithNothingToLoseItClosesAtOnce) {
    EXPECT_EQ(Editor().Title(), "level - Floe Fling editor");
    // False means that the window is gone, so no question held it open.
    EXPECT_FALSE(Close());
    EXPECT_EQ(FileText(), OneCoin);
}

TEST_F(EditorWindowTest, AMovedCoinIsNotThrownAwayByAClose) {
    MoveTheCoin();

    EXPECT_TRUE(Close());
    EXPECT_TRUE(Editor().Panel().IsAsking());
    EXPECT_TRUE(Click("Cancel"));
    EXPECT_FALSE(Editor().Panel().IsAsking());
    EXPECT_NEAR(Coin().GetTransform().Position().x, 3, 0.1f);

    // Escape cancels as well.
    EXPECT_TRUE(Close());
    // A full key stroke is a press and a release. The window has to outlive both: Escape answers
    // the question and does not close the editor.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        Push(SDL_Event{.key = {.type = type, .keysym = {.scancode = SDL_SCANCODE_ESCAPE, .sym = SDLK_ESCAPE}}});
        EXPECT_TRUE(Frames(2));
    }
    EXPECT_FALSE(Editor().Panel().IsAsking());

    EXPECT_TRUE(Close());
    EXPECT_FALSE(Click("Discard"));
    EXPECT_EQ(FileText(), OneCoin);
}

TEST_F(EditorWindowTest, SavingFromThePromptKeepsTheMoveAndTheFilesPermissions) {
    MoveTheCoin();
    EXPECT_TRUE(Close());
    {
        // A full disk: the save fails, and the window stays, asking.
        const FileSizeLimit full(0);
        EXPECT_TRUE(Click("Save"));
    }
    EXPECT_TRUE(Editor().Panel().IsAsking());
    EXPECT_EQ(FileText(), OneCoin);

    // The size limit ended with its block, so the same prompt can now save, and the close that
    // raised it goes through.
    EXPECT_FALSE(Click("Save"));
    const LevelDescription saved = *JsonConvert::DeserializeObject<LevelDescription>(FileText());
    EXPECT_NEAR(saved.obstacleDescriptions.at(0)->position.x, 3, 0.1f);
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms(0664));
}

TEST_F(EditorWindowTest, ClearingChangesAsksFirstToo) {
    MoveTheCoin();
    EXPECT_TRUE(Click("Clear"));
    EXPECT_TRUE(Editor().Panel().IsAsking());
    EXPECT_TRUE(Click("Cancel"));
    EXPECT_EQ(bench.ParentTransform().ChildCount(), 1);

    EXPECT_TRUE(Click("Clear"));
    // Discard carries out whatever raised the question. Here it empties the bench and the window
    // stays; after the Close below it ends the window.
    EXPECT_TRUE(Click("Discard"));
    EXPECT_EQ(bench.ParentTransform().ChildCount(), 0);
    // The file still holds its coin.
    EXPECT_THAT(Editor().Title(), StartsWith("*level"));
    EXPECT_TRUE(Close());
    EXPECT_FALSE(Click("Discard"));
    EXPECT_EQ(FileText(), OneCoin);
}

}  // namespace

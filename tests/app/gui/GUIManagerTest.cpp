/*
 * Drives the running menu by taps and direct `GUIManager` calls, then checks which popup or screen
 * is active and whether input is free again. Shows and hides play out over frames, so the tests
 * wait, or run until a trace line appears, between a request and its check. The rule behind most
 * cases is that a lock taken during a transition is released when it ends, even if nothing was
 * shown.
 */
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "gui/core/GUIManager.h"
#include "harness/MenuGameTest.h"

namespace {

class Interface : public MenuGameTest {
protected:
    Interface() { EnterMenu(); }

    static std::optional<PopupType> ActiveType() {
        const GUIPopup* popup = GUIManager::ActivePopup();
        return popup ? std::optional(popup->TypePopup()) : std::nullopt;
    }
};

TEST_F(Interface, TheLockIsPerSenderAndADeadSenderLetsGo) {
    SceneObject &a = Scene::Create("a"), &b = Scene::Create("b");
    // `a` locks twice but one `InputEnable` releases it, since locks are held per sender and not
    // counted. The lock of `b` is then the one left, and goes with its object.
    for (const SceneObject* sender : {&a, &a, &b}) GUIManager::InputDisable(sender);
    GUIManager::InputEnable(&a);
    EXPECT_FALSE(IsInputFree());
    Destroy(b);
    Frame();
    EXPECT_TRUE(IsInputFree());
}

TEST_F(Interface, PopupsQueueWhileOverlaysOpenAtOnce) {
    GUIManager::ShowPopup(PopupType::NoVideo);
    GUIManager::ShowPopup(PopupType::NoVideo, false, [] { ADD_FAILURE() << "A repeated request was served"; });
    GUIManager::ShowPopup(PopupType::Comment);
    GUIManager::ShowPopup(PopupType::Ooops);
    // Passing true opens an overlay at once: NoVideo stays the active popup but loses focus until
    // the overlay is hidden.
    GUIManager::ShowPopup(PopupType::Restore, true);
    Wait(0.5);
    EXPECT_EQ(ActiveType(), PopupType::NoVideo);
    EXPECT_FALSE(GUIManager::ActivePopup()->IsFocused());

    Tap("Ok");
    Until("popup hide Restore");
    EXPECT_TRUE(GUIManager::ActivePopup()->IsFocused());
    GUIManager::ActivePopup()->Hide();
    // A second `Hide` straight after the first must not hide NoVideo twice, as the trace count
    // below confirms.
    GUIManager::ActivePopup()->Hide();
    Wait(1);
    EXPECT_EQ(Trace::Count("popup hide NoVideo"), 1);
    EXPECT_EQ(ActiveType(), PopupType::Ooops);
}

TEST_F(Interface, AnOverlayStaysInFrontOfAPopupThatComesLater) {
    GUIManager::ShowPopup(PopupType::Restore, true);
    GUIManager::ShowPopup(PopupType::NoVideo);
    Wait(0.5);
    Tap("Ok");
    Until("popup hide Restore");
    EXPECT_EQ(ActiveType(), PopupType::NoVideo);
}

TEST_F(Interface, AScreenWithoutATemplateLeavesTheCurtainOpen) {
    // Input is locked at once for the curtain, and has to be freed although no screen ever becomes
    // active.
    GUIManager::ShowScreen(GUIScreenType::Upgrade);
    EXPECT_FALSE(IsInputFree());
    Until("sound curtain_appear");
    Wait(1);
    EXPECT_EQ(GUIManager::ActiveScreen(), nullptr);
    EXPECT_TRUE(IsInputFree());
}

TEST_F(Interface, InputIsFreeAgainAfterAnySequenceOfShowsAndHides) {
    const std::function<void()> actions[] = {
        [] { GUIManager::ShowPopup(PopupType::NoVideo); },           [] { GUIManager::ShowPopup(PopupType::Ooops); },
        [] { GUIManager::ShowPopup(PopupType::Restore, true); },     [] { GUIManager::ClearPopups(); },
        [] { GUIManager::ShowScreen(GUIScreenType::Achievements); }, [] { GUIManager::HideActiveScreen(); },
    };
    // The fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
    Random random(5);
    for (int round = 0; round < 40; ++round) {
        for (int step = 0; step < 6; ++step) {
            actions[random.Next(0, static_cast<int>(std::size(actions)))]();
            Wait(random.Next(0.0f, 0.5f));
        }
        // Steps are at most half a second apart and may overlap; this pause lets the last of them
        // finish before the lock is judged.
        Wait(3);
        ASSERT_TRUE(IsInputFree()) << "round " << round;
    }
}

}  // namespace

namespace {

/// Whether nothing of the interface moves: every control that draws anything is shown or hidden, not on its way.
bool IsAtRest() {
    return std::ranges::none_of(Scene::FindAll<GUIControl>(), [](const GUIControl* control) {
        return control->IsAnimating() && !control->GetObject().GetComponentsInChildren<Renderer>().empty();
    });
}

// A press that begins once the window has come to rest is the player's, however soon: the locks that hold presses back
// while a screen or popup comes and goes must let go in the very frame that it stops.
TEST_F(Interface, TheFirstPressOnAMenuAtRestIsTaken) {
    const struct {
        const char* away;
        Vector2 back;
    } ways[] = {{"Achievements", {982, 1823}}, {"Skins", {0, 0}}, {"Quests", {0, 0}}};
    for (const auto& [away, back] : ways) {
        Tap(away);
        Wait(2);
        // A zero `back` stands for a window closed by its button; otherwise that point is pressed.
        if (back == Vector2(0)) {
            Tap("Close");
        } else {
            Down(back);
            Frame();
            Up();
        }
        // Lets the closing begin, as `IsAtRest` could otherwise hold before anything has moved.
        Frame();
        ASSERT_TRUE(RunUntil(IsAtRest, 5)) << "after " << away;
        const int shown = Trace::Count("popup show MiniBank");
        // No wait may come before this press: it tests the first moment of rest.
        Down({197, 1830});
        Frame();
        Up();
        Wait(0.5);
        EXPECT_EQ(Trace::Count("popup show MiniBank"), shown + 1) << "after " << away;
        Tap("Close");
        Wait(2);
    }
}

}  // namespace

/*
 * Sets up a GUI scene and plays touches on it frame by frame. A gesture changes the pointer in
 * Input and then runs a frame, so its events have been raised when the helper returns. Hear
 * collects events in one string, which Heard hands over and empties, so each check covers what
 * happened since the last.
 */
#pragma once

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "gui/toolkit/vx2dUIManager.h"
#include "support/SceneTest.h"

/// A scene with a GUI camera, on which one unit is one screen pixel around the middle, and a finger to touch it.
class ToolkitTest : public SceneTest {
protected:
    // The orthographic size is half the height of the view, which is thus 1920 units high.
    ToolkitTest() {
        Instantiate(Define(R"(
Camera: {orthographicSize: 960, drawsInTreeOrder: true}
vx2dUICamera: {}
vx2dUIManager: {}
)",
                           "camera"));
    }

    template <class T>
    static T& Part(const SceneObject& root, std::string_view name) {
        return *Ref<T>(Ref<SceneObject>(root.FindDescendant(name))->GetComponent<T>());
    }
    template <class T>
    static T& Make(const std::string& yaml) {
        return *Ref<T>(Spawn(yaml).GetComponent<T>());
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Input::BeginFrame(1.0f / 60);
            RunFrames();
        }
    }
    static void Down(Vector2 point) {
        Input::PressPointer(point + Screen::Size() / 2.0f);
        Step();
    }
    static void Move(Vector2 point) {
        Input::MovePointer(point + Screen::Size() / 2.0f);
        Step();
    }
    static void Up() {
        Input::ReleasePointer();
        Step();
    }
    static void Tap(Vector2 point) {
        Down(point);
        Up();
    }
    /// Leaves the finger down.
    static void Drag(Vector2 from, Vector2 to, int frames) {
        Down(from);
        // Counting from 1 makes the last move land exactly on the end: 300 units in 3 frames go to
        // 100, 200 and 300. The press takes one frame more.
        for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }

    /// Writes the item's events to `heard`.
    void Hear(vx2dUIItem& item, const std::string& prefix = "") {
        const auto note = [&](Event<>& event, const char* name) {
            // The word is copied into the handler, as the prefix and name are gone by the time an
            // event is raised.
            event.Add([this, word = prefix + name] { heard += heard.empty() ? word : " " + word; });
        };
        note(item.OnDown, "down");
        note(item.OnUp, "up");
        note(item.OnClick, "click");
        note(item.OnRelease, "release");
    }
    std::string Heard() { return std::exchange(heard, {}); }

private:
    std::string heard;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is " << arg.x << ", " << arg.y;
    // Compares x and y only, so it takes vectors with a z as well.
    return std::abs(arg.x - static_cast<float>(x)) < 0.01f && std::abs(arg.y - static_cast<float>(y)) < 0.01f;
}

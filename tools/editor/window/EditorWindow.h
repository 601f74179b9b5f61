#pragma once

#include "editor/window/EditorPanel.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"

class Camera;

/// The editor's window: the level as the game draws it on the left, to be handled with the mouse, and the panel on the
/// right. Its title names the level, with a star while it has changes that are not saved.
class EditorWindow final {
public:
    explicit EditorWindow(LevelsCreater& bench);
    EditorWindow(const EditorWindow&) = delete;
    ~EditorWindow();

    /// Loads the bench's level, and returns when the window has been closed, which asks first when there are changes
    /// that are not saved.
    void Run();
    /// One frame, which takes the events that have come, draws and presents: false once the window has been closed.
    bool Step();

    const std::string& Title() const { return title; }
    EditorPanel& Panel() { return panel; }
    /// In the window's units, from its top left.
    Vector2 ToWindow(Vector3 worldPoint) const;

private:
    void PollEvents();
    void HandleMouse();
    void DrawMarks() const;
    void Present();

    // Dear ImGui measures from the top left, in the window's own units.
    Vector2 ViewSize() const;
    Vector2 ToWorld(Vector2 windowPoint) const;

    LevelsCreater& bench;
    Camera& camera;
    Window window;
    Graphics graphics;
    Selection selection;
    EditorPanel panel;
    std::optional<Vector2> grip;     ///< From the mouse to what it drags.
    std::optional<Vector2> pointer;  ///< Where the last event left it, in the window's units.
    std::string title;
};

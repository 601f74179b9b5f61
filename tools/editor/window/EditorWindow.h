#pragma once

#include "editor/window/EditorPanel.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"

class Camera;

/// The editor's window: the level as the game draws it on the left, to be handled with the mouse, and the panel on the
/// right.
class EditorWindow final {
public:
    explicit EditorWindow(LevelsCreater& bench);
    EditorWindow(const EditorWindow&) = delete;
    ~EditorWindow();

    /// Loads the bench's level, and returns when the window is closed.
    void Run();

private:
    bool PollEvents();
    void HandleMouse();
    void DrawMarks() const;
    void Present();

    // Dear ImGui measures from the top left, in the window's own units.
    Vector2 ViewSize() const;
    Vector2 ToWorld(Vector2 windowPoint) const;
    Vector2 ToWindow(Vector3 worldPoint) const;

    LevelsCreater& bench;
    Camera& camera;
    Window window;
    Graphics graphics;
    Selection selection;
    EditorPanel panel;
    std::optional<Vector2> grip;  ///< From the mouse to what it drags.
};

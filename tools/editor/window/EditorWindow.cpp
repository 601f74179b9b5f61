/*
 * Runs the editor's frame loop and joins SDL, Dear ImGui and the game's renderer in one window.
 * Each step takes the events, lets the panel draw, gives the mouse to the level if imgui does not
 * want it, runs a scene frame and presents the result. Mouse positions go through ToWorld to reach
 * the level, and level positions through ToWindow to be marked. Calls to imgui's OpenGL backend
 * are handed to the graphics object, while the rest of imgui runs on the calling thread.
 */
#include "editor/window/EditorWindow.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "flight/obstacles/ObstacleBase.h"
#include "levels/authoring/LevelsCreater.h"

namespace {

constexpr WindowSize FirstSize{960, 900};
// In window units; HandleMouse turns it into a distance in the level, so the reach on screen stays
// the same at each zoom.
constexpr float PickPixels = 9;
// One notch forward multiplies the view's size by 0.85, and one back divides by it, which gives
// about 1.18 times.
constexpr float ZoomPerNotch = 0.85f;
constexpr float ClosestView = 2, WidestView = 130;
constexpr int IdleMilliseconds = 50;

Vector2 FromImGui(ImVec2 point) {
    return {point.x, point.y};
}

}  // namespace

EditorWindow::EditorWindow(LevelsCreater& initialBench)
    : bench(initialBench),
      camera(*initialBench.CameraTransform().GetComponent<Camera>()),
      window({.title = "Floe Fling editor", .size = FirstSize}),
      graphics(window),
      selection(initialBench),
      panel(initialBench, selection) {
    ImGui::CreateContext();
    // Keeps imgui from reading or writing a settings file.
    ImGui::GetIO().IniFilename = nullptr;
    // The game's drawing thread has the context, so imgui's GL runs there too.
    graphics.RunWithContext([] {
        ImGui_ImplSDL2_InitForOpenGL(SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext());
        ImGui_ImplOpenGL3_Init("#version 300 es");
    });
    SDL_StartTextInput();
}

EditorWindow::~EditorWindow() {
    // The reverse of the constructor: both backends go before the imgui context they use. The
    // members are destroyed after this body, so the graphics and the window still exist here.
    graphics.RunWithContext(ImGui_ImplOpenGL3_Shutdown);
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void EditorWindow::Run() {
    panel.Load();
    while (Step()) continue;
}

bool EditorWindow::Step() {
    PollEvents();
    // Both backends have to begin their frame before ImGui::NewFrame. The pointer is written
    // between them and it, or else the SDL backend could overwrite the position.
    graphics.RunWithContext(ImGui_ImplOpenGL3_NewFrame);
    ImGui_ImplSDL2_NewFrame();
    // SDL's own idea of the pointer may lag behind its events while a button is held, as under a virtual display.
    if (pointer) ImGui::GetIO().MousePos = {pointer->x, pointer->y};
    ImGui::NewFrame();

    const ImVec2 size = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({ViewSize().x, 0});
    ImGui::SetNextWindowSize({size.x - ViewSize().x, size.y});
    ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
    panel.Draw();
    ImGui::End();
    // Asked after the panel is drawn. imgui wants the mouse while it is over the panel or while
    // the prompt is open, so clicks there do not reach the level.
    if (!ImGui::GetIO().WantCaptureMouse) HandleMouse();
    DrawMarks();

    FrameLoop::RunFrame(0);
    Present();

    // The window's title is set only when the text differs from the last one, as when the first
    // change adds the star.
    if (std::string now = fmt::format("{}{} - Floe Fling editor", bench.HasChanges() ? "*" : "", bench.LevelName());
        now != title) {
        title = std::move(now);
        window.SetTitle(title);
    }
    return !panel.IsClosed();
}

/// A close asks the panel, which may ask the designer.
void EditorWindow::PollEvents() {
    // Given no event to fill, this leaves what has come in the queue for the loop below. An idle
    // editor sleeps here, yet still draws after 50 ms at most.
    SDL_WaitEventTimeout(nullptr, IdleMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) panel.Close();
        if (event.type == SDL_MOUSEMOTION) pointer = Vector2(event.motion.x, event.motion.y);
        // Without a pointer, Step leaves imgui the position that its SDL backend found.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) pointer.reset();
        ImGui_ImplSDL2_ProcessEvent(&event);
    }
}

void EditorWindow::HandleMouse() {
    const ImGuiIO& io = ImGui::GetIO();
    if (!ImGui::IsMousePosValid()) return;
    const Vector2 mouse = FromImGui(io.MousePos);
    const Vector2 place = ToWorld(mouse);

    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
        // A click that hits nothing must not go on dragging by the old grip.
        grip.reset();
        // The wish is taken before the obstacle is looked for, so one click uses it up even if no
        // obstacle is selected any more.
        if (panel.TakeWishForParent() && selection.Obstacle()) return selection.PutUnderFormAt(place);
        selection.Pick(place, glm::distance(place, ToWorld(mouse + Vector2(PickPixels, 0))));
        // The grip keeps a thing from jumping to the mouse: with its origin at x 5 and a click at
        // 4.5 the grip is 0.5, so a mouse at 6 puts it at 6.5.
        if (selection.Selected()) grip = Vector2(selection.Selected()->GetTransform().Position()) - place;
    }
    if (grip && selection.Selected() && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) selection.MoveTo(place + *grip);

    // Both keep a place in the level under the mouse.
    const bool isPanning = ImGui::IsMouseDown(ImGuiMouseButton_Right) && !ImGui::IsMouseClicked(ImGuiMouseButton_Right);
    // The place to hold is found before the zoom changes. If it was x 10 and the mouse points at 9
    // after zooming, the camera moves by 1 and the mouse is at 10 again.
    const Vector2 held = isPanning ? ToWorld(mouse - FromImGui(io.MouseDelta)) : place;
    camera.SetOrthographicSize(
        Clamp(camera.OrthographicSize() * std::pow(ZoomPerNotch, io.MouseWheel), ClosestView, WidestView));
    camera.GetTransform().SetPosition(camera.GetTransform().Position() + Vector3(held - ToWorld(mouse), 0));
}

/// A dot where each obstacle is picked, which is all that shows of an invisible one, and a ring round the selection.
void EditorWindow::DrawMarks() const {
    ImDrawList& marks = *ImGui::GetBackgroundDrawList();
    // The background list lies behind imgui's windows, and the clip keeps marks near the edge
    // inside the level's view.
    marks.PushClipRect({0, 0}, {ViewSize().x, ViewSize().y});
    for (const ObstacleBase* obstacle : bench.GetObject().GetComponentsInChildren<ObstacleBase>()) {
        const Vector2 point = ToWindow(obstacle->GetTransform().Position());
        marks.AddCircleFilled({point.x, point.y}, 3, IM_COL32(154, 107, 240, 255));
    }
    if (selection.Selected()) {
        const Vector2 point = ToWindow(selection.Selected()->GetTransform().Position());
        marks.AddCircle({point.x, point.y}, 14, IM_COL32(240, 72, 79, 255), 0, 3);
    }
    marks.PopClipRect();
}

void EditorWindow::Present() {
    // The drawable is measured in pixels, which may differ from the window units used for the
    // mouse.
    const int height = window.DrawableSize().height;
    ImGui::Render();
    graphics.Draw({0, 0, height * Screen::Width / Screen::Height, height},
                  [] { ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData()); });
    // The panel's next frame would change what is being drawn.
    graphics.Finish();
}

Vector2 EditorWindow::ViewSize() const {
    // The view takes the window's full height and keeps the proportions of the game's screen; the
    // panel gets the width that remains.
    return Screen::Size() * (ImGui::GetIO().DisplaySize.y / Screen::Height);
}

Vector2 EditorWindow::ToWorld(Vector2 windowPoint) const {
    // Window points count down from the top and screen points up from the bottom: in a view 900
    // high, y 100 becomes 800 before it is scaled to the screen.
    return camera.ScreenToWorld(Vector2(windowPoint.x, ViewSize().y - windowPoint.y) / ViewSize() * Screen::Size());
}

Vector2 EditorWindow::ToWindow(Vector3 worldPoint) const {
    const Vector2 point = Vector2(camera.WorldToScreen(worldPoint)) / Screen::Size() * ViewSize();
    return {point.x, ViewSize().y - point.y};
}

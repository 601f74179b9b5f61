#pragma once

#include <imgui.h>

#include "editor/window/Selection.h"
#include "flight/obstacles/decorations/ObstacleDecoration.h"

/// The editor's buttons and fields: those of the level, then those of what is selected, then the last line of the log.
/// Before changes that are not saved would be lost, it asks whether to save them, discard them or go back to them.
class EditorPanel final {
public:
    EditorPanel(LevelsCreater& bench, Selection& selection);
    EditorPanel(const EditorPanel&) = delete;
    ~EditorPanel();

    /// Into the current Dear ImGui window.
    void Draw();
    void Load();
    /// True once, for the click in the view that follows "Put under a wall".
    bool TakeWishForParent() { return std::exchange(wantsParent, false); }
    /// At once when nothing would be lost, or else once the designer has saved or discarded the changes.
    void Close() { Ask(Leaving::Close); }
    bool IsClosed() const { return isClosed; }
    bool IsAsking() const { return asking != Leaving::Nothing; }
    /// The middle of the button of the level or of the prompt that was drawn last with the label, in the window's
    /// units: for tests that click it.
    std::optional<Vector2> ButtonPlace(std::string_view label) const;

private:
    /// What waits for an answer to the prompt.
    enum class Leaving { Nothing, Clear, Close };

    void Ask(Leaving leaving);
    void DrawPrompt();
    bool Button(const char* label, ImVec2 size = {});
    void DrawLevel();
    void DrawPlacement();
    void DrawPointCommands();
    void DrawFormCommands(FormCreater& form);
    void DrawRecord();
    void DrawMovement();
    void ReadTexts();

    LevelsCreater& bench;
    Selection& selection;
    Log::Sink previousSink;
    std::string status;

    ObstacleTypes obstacleType = ObstacleTypes::Coin;
    DecorationType decorationType = DecorationType::Fish;
    bool wantsParent = false;
    Leaving asking = Leaving::Nothing;
    std::string promptError;
    std::map<std::string, Vector2, std::less<>> buttons;  ///< Drawn in the last frame.
    bool isClosed = false;

    // As they are being typed.
    Ref<SceneObject> textOwner;
    std::string record;
    BehaviourType movementType = BehaviourType::None;
    std::string movement;
};

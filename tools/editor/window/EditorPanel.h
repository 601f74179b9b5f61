#pragma once

#include "editor/window/Selection.h"
#include "flight/obstacles/decorations/ObstacleDecoration.h"

/// The editor's buttons and fields: those of the level, then those of what is selected, then the last line of the log.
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

private:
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

    // As they are being typed.
    Ref<SceneObject> textOwner;
    std::string record;
    BehaviourType movementType = BehaviourType::None;
    std::string movement;
};

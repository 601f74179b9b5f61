/*
 * Draws the editor's side panel afresh each frame and turns its clicks into calls on the bench and
 * the selection. The level's controls come first, then the blocks that suit what is selected, and
 * the prompt last. The record and movement texts live here between frames and are read from the
 * object again when the selection changes. Clearing and closing go through Ask, which just notes
 * the wish; DrawPrompt then carries it out or puts the question. Log lines reach the status line
 * through a sink that is held as long as the panel lives.
 */
#include "editor/window/EditorPanel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/core/Text.h"
#include "flight/obstacles/movement/ObstacleBehaviourBase.h"
#include "levels/authoring/FormCreater.h"
#include "levels/authoring/LevelsCreater.h"

namespace {

/// Offers every enumerator but the hidden ones.
template <class Enum>
bool Choice(const char* label, Enum& value, std::initializer_list<Enum> hidden = {}) {
    // EndCombo belongs only to a BeginCombo that returned true, so a closed list leaves here. The
    // present value is shown even when it is one of the hidden ones.
    if (!ImGui::BeginCombo(label, EnumName(value).c_str(), ImGuiComboFlags_HeightLarge)) return false;
    const Enum before = value;
    for (const Enum option : EnumValues<Enum>()) {
        if (std::ranges::count(hidden, option) == 0 && ImGui::Selectable(EnumName(option).c_str(), option == value))
            value = option;
    }
    ImGui::EndCombo();
    // Picking the present value again counts as no change, so callers do not act on it.
    return value != before;
}

bool ButtonBeside(const char* label) {
    ImGui::SameLine();
    return ImGui::Button(label);
}

void Heading(const std::string& text) {
    ImGui::Spacing();
    ImGui::Separator();
    ImGui::TextUnformatted(text.c_str());
}

/// True when the text is to be applied.
bool JsonField(const char* name, std::string& text) {
    // The record and movement fields share the labels "##text" and "Apply". The pushed name keeps
    // their ids apart; without it imgui would take them for the same items.
    ImGui::PushID(name);
    ImGui::InputTextMultiline("##text", &text, {-1, ImGui::GetTextLineHeight() * 9});
    const bool isApplied = ImGui::Button("Apply");
    ImGui::PopID();
    return isApplied;
}

constexpr const char* PromptTitle = "Changes that are not saved";

/// The field does not wrap.
std::string OneKeyALine(std::string_view json) {
    // {"a":1,"b":2} becomes two lines, broken after the comma, where JSON allows white space.
    return Replaced(json, ",\"", ",\n\"");
}

}  // namespace

EditorPanel::EditorPanel(LevelsCreater& initialBench, Selection& initialSelection)
    : bench(initialBench), selection(initialSelection) {
    // The lambda outlives this call and uses the panel, so the destructor has to put the previous
    // sink back. That sink still gets each line after the status has taken it.
    previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
        status = line;
        if (previousSink) previousSink(level, line);
    });
}

EditorPanel::~EditorPanel() {
    Log::SetSink(previousSink);
}

void EditorPanel::Draw() {
    buttons.clear();
    ImGui::TextWrapped("Left button: select and drag. Right button: pan. Wheel: zoom.");
    DrawLevel();
    ImGui::TextWrapped("%s", status.empty() ? " " : status.c_str());

    // The selection is asked again before each block, because a button in an earlier one may
    // delete or replace what is selected.
    if (selection.Selected()) DrawPlacement();
    // Reading only when the owner differs keeps what is being typed; reading in each frame would
    // overwrite it.
    if (textOwner != selection.Selected()) ReadTexts();
    if (selection.Point()) DrawPointCommands();
    if (selection.Form()) DrawFormCommands(*selection.Form());
    if (selection.Obstacle()) DrawRecord();
    // The game moves a wall's obstacles with the wall, and in no other way.
    if (selection.Selected() && selection.Selected()->GetTransform().Parent() == &bench.ParentTransform())
        DrawMovement();
    // Comes last, so that a click on "Clear" is handled in the same frame, and so that the
    // prompt's "Save" replaces the level's "Save" among the button places.
    DrawPrompt();
}

std::optional<Vector2> EditorPanel::ButtonPlace(std::string_view label) const {
    const auto found = buttons.find(label);
    return found == buttons.end() ? std::nullopt : std::optional(found->second);
}

void EditorPanel::Ask(Leaving leaving) {
    // A newer wish replaces one that still waits. A prompt that is already open stays open and
    // changes its question.
    asking = leaving;
    promptError.clear();
}

void EditorPanel::DrawPrompt() {
    if (asking == Leaving::Nothing) return;
    // Until the prompt is open, a bench without changes lets the wish through directly. The wish
    // is emptied as it is read, so it is carried out once.
    if (!ImGui::IsPopupOpen(PromptTitle)) {
        if (!bench.HasChanges()) {
            if (std::exchange(asking, Leaving::Nothing) == Leaving::Clear) return bench.Clear();
            isClosed = true;
            return;
        }
        // imgui wants OpenPopup and BeginPopupModal at the same level of its id stack, so the
        // popup is opened here and not in Ask.
        ImGui::OpenPopup(PromptTitle);
    }
    ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Always, {0.5f, 0.5f});
    if (!ImGui::BeginPopupModal(PromptTitle, nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove))
        return;
    ImGui::Text("%s has changes that are not saved.", bench.LevelName().c_str());
    ImGui::TextUnformatted(asking == Leaving::Close ? "Save them before closing?" : "Save them before clearing?");
    if (!promptError.empty()) {
        ImGui::PushTextWrapPos(ImGui::GetFontSize() * 30);
        ImGui::TextColored({0.94f, 0.28f, 0.31f, 1}, "%s", promptError.c_str());
        ImGui::PopTextWrapPos();
    }
    ImGui::Spacing();

    bool isAnswered = false;
    const ImVec2 wide(ImGui::GetFontSize() * 6, 0);
    if (Button("Save", wide)) {
        // A failed save leaves the question open. The status holds the latest log line, which is
        // copied so that the prompt keeps it when further lines arrive.
        isAnswered = bench.SaveLevel();
        if (isAnswered) status = fmt::format("Saved {}", bench.LevelName());
        if (!isAnswered) promptError = status;
    }
    ImGui::SameLine();
    if (Button("Discard", wide)) isAnswered = true;
    ImGui::SameLine();
    // The button stands left of the || so that it is still drawn in the frame in which Escape is
    // pressed.
    const bool isCancelled = Button("Cancel", wide) || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false);
    if (isAnswered || isCancelled) {
        ImGui::CloseCurrentPopup();
        // Each answer ends the wish. Cancel does no more than that, so the changes stay and
        // editing goes on.
        const Leaving leaving = std::exchange(asking, Leaving::Nothing);
        if (isAnswered && leaving == Leaving::Clear) bench.Clear();
        if (isAnswered && leaving == Leaving::Close) isClosed = true;
    }
    ImGui::EndPopup();
}

bool EditorPanel::Button(const char* label, ImVec2 size) {
    const bool isPressed = ImGui::Button(label, size);
    // These two describe the item submitted last, so they must directly follow the button. One
    // from (10, 20) to (70, 40) is noted at (40, 30).
    const ImVec2 low = ImGui::GetItemRectMin(), high = ImGui::GetItemRectMax();
    buttons[label] = {(low.x + high.x) / 2, (low.y + high.y) / 2};
    return isPressed;
}

void EditorPanel::Load() {
    // Set before loading, so that a line logged by a failing load replaces it through the sink,
    // and success replaces either.
    status = fmt::format("There is no level {} yet", bench.LevelName());
    if (bench.LoadLevel()) status = fmt::format("Loaded {}", bench.LevelName());
}

void EditorPanel::DrawLevel() {
    Heading("Level");
    if (std::string name = bench.LevelName(); ImGui::InputText("Name", &name)) bench.SetLevelName(name);
    // A failed save sets no text here, which leaves the latest log line in view.
    if (Button("Save") && bench.SaveLevel()) status = fmt::format("Saved {}", bench.LevelName());
    ImGui::SameLine();
    if (Button("Load (adds to what is here)")) Load();
    ImGui::SameLine();
    if (Button("Clear")) Ask(Leaving::Clear);

    if (ImGui::Button("New wall")) selection.Select(&bench.CreateForm());
    using enum ObstacleTypes;
    Choice("##obstacle", obstacleType, {None, Wall, BackgroundForm, Chest});
    if (ButtonBeside("New obstacle")) {
        // CreateObstacle takes no type, so the bench has to be told first.
        bench.SetCreateObstacleType(obstacleType);
        selection.Select(bench.CreateObstacle());
    }
}

void EditorPanel::DrawPlacement() {
    const ObstacleBase* obstacle = selection.Obstacle();
    Heading("Selected: " + (obstacle ? EnumName(obstacle->GetObstacleType()) : selection.Point() ? "corner" : "wall"));

    Transform& transform = selection.Selected()->GetTransform();
    // DragFloat2 writes two floats starting at x, so it relies on y lying right behind. MoveTo
    // does more than set the position: it rebuilds the wall when a corner moves.
    if (Vector2 place = transform.Position(); ImGui::DragFloat2("Position", &place.x, 0.05f)) selection.MoveTo(place);
    if (float angle = transform.EulerAngles().z; !selection.Point() && ImGui::DragFloat("Angle", &angle, 0.5f))
        transform.SetEulerAngles({0, 0, angle});

    // Leaves at once, since transform and obstacle may refer to what has just been destroyed.
    if (ImGui::Button("Delete")) return selection.Delete();
    if (obstacle && ButtonBeside("Put under a wall")) {
        // Nothing moves yet. The wish waits for the next left click in the view, where
        // EditorWindow takes it.
        wantsParent = true;
        status = "Click the wall, or the sky to set the obstacle free";
    }
}

void EditorPanel::DrawPointCommands() {
    if (ButtonBeside("Insert before")) selection.InsertPoint(false);
    if (ButtonBeside("Insert after")) selection.InsertPoint(true);
}

void EditorPanel::DrawFormCommands(FormCreater& form) {
    Heading("Its wall");
    if (ImGui::Button("Make inner mesh")) form.CreateInnerMesh();
    if (ButtonBeside("Clear inner mesh")) form.Clear();
    if (ButtonBeside("Polygon collider")) {
        std::vector<Vector3> points;
        for (const Vector2& corner : form.OuterOutline()) points.emplace_back(corner, 0);
        form.CreateCollider(points);
    }
    Choice("##decoration", decorationType, {DecorationType::None});
    if (ButtonBeside("Decorate"))
        selection.Select(form.CreateDecoration(decorationType, bench.CameraTransform().Position()));
}

void EditorPanel::DrawRecord() {
    // An obstacle that serializes to nothing has no record to edit.
    if (selection.Obstacle()->Serialize().empty()) return;
    Heading("Record");
    if (JsonField("record", record)) Guarded([&] { selection.SetRecord(record); });
}

void EditorPanel::DrawMovement() {
    Heading("Movement");
    if (Choice("##movement", movementType)) {
        // With empty text, SetMovement writes its own starting record for the type.
        selection.SetMovement(movementType, "");
        textOwner = nullptr;  // Read it back next frame, when the old movement has gone.
    }
    if (movementType != BehaviourType::None && JsonField("movement", movement))
        Guarded([&] { selection.SetMovement(movementType, movement); });
}

void EditorPanel::ReadTexts() {
    // Also runs when the selection has become empty, and then blanks the texts.
    textOwner = selection.Selected();
    const auto* behaviour = textOwner ? textOwner->GetComponent<ObstacleBehaviourBase>() : nullptr;
    record = selection.Obstacle() ? OneKeyALine(selection.Obstacle()->Serialize()) : "";
    movementType = behaviour ? behaviour->GetBehaviourType() : BehaviourType::None;
    movement = behaviour ? OneKeyALine(behaviour->Serialize()) : "";
}

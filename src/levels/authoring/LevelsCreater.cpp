/*
 * Converts between the objects under one parent and the text of a level file. Saving describes the
 * forms and loose obstacles and writes the result; loading parses a file and adds its objects to
 * those already present. Two remembered values link the operations: the text last saved or loaded,
 * which HasChanges compares with the current one, and the file that failed to load, which
 * SaveLevel refuses to overwrite.
 */
#include "levels/authoring/LevelsCreater.h"

#include "engine/storage/AtomicFile.h"
#include "flight/obstacles/movement/ObstacleBehaviourBase.h"
#include "flight/obstacles/movement/ObstacleBehaviours.h"
#include "frame/data/json/JsonConvert.h"
#include "frame/util/StuffUtility.h"
#include "levels/authoring/FormCreater.h"
#include "levels/building/LevelsCreaterManager.h"

REGISTER(LevelsCreater)

namespace {

// Writes the shape twice, as a structure and as JSON inside the obstacle description, so the
// children must be collected before the info is serialized.
FormDescription Describe(const FormCreater& form) {
    BackgroundFormInfo info{.formInfo = form.GetFormInfo()};
    for (const ObstacleBase* child : form.GetObject().GetComponentsInChildren<ObstacleBase>()) {
        info.childObstacleDescriptions.emplace_back(child->GetDescription());
    }

    ObstacleDescription description{.position = info.formInfo->position,
                                    .rotation = info.formInfo->rotation,
                                    .obstacleTypes = ObstacleTypes::BackgroundForm,
                                    .additionalInfo = JsonConvert::SerializeObject(info)};
    if (const auto* behaviour = form.GetComponent<ObstacleBehaviourBase>()) {
        description.behaviourType = behaviour->GetBehaviourType();
        description.behaviourInfo = behaviour->Serialize();
    }
    return {std::move(info), std::move(description)};
}

}  // namespace

FormCreater& LevelsCreater::CreateForm() {
    FormCreater& form = Instantiate(*formCreaterTemplate, parentTransform.Get());
    form.GetTransform().SetPosition(cameraTransform->Position());
    form.Create();
    return form;
}

ObstacleBase* LevelsCreater::CreateObstacle() {
    ObstacleBase* obstacle = levelsCreaterManager->CreateObstacle(createObstacleType);
    if (!obstacle) return nullptr;

    obstacle->GetTransform().SetParent(parentTransform.Get());
    obstacle->GetTransform().SetPosition(cameraTransform->Position());
    return obstacle;
}

// Leaves the remembered text alone, so emptying a saved level that had content counts as a change.
void LevelsCreater::Clear() {
    DestroyChildrenFrom(0);
}

std::string LevelsCreater::LevelText() const {
    LevelDescription level;
    for (const FormCreater* form : GetObject().GetComponentsInChildren<FormCreater>()) {
        level.formInfos.emplace_back(Describe(*form));
    }
    for (const ObstacleBase* obstacle : GetObject().GetComponentsInChildren<ObstacleBase>()) {
        // Obstacles inside a form are already written by Describe; without this test they would
        // appear twice in the file.
        if (parentTransform == obstacle->GetTransform().Parent())
            level.obstacleDescriptions.emplace_back(obstacle->GetDescription());
    }
    return JsonConvert::SerializeObject(level);
}

bool LevelsCreater::SaveLevel() {
    // The check for a file comes first because two empty optionals compare equal.
    if (const auto file = LevelFile(); file && file == unloaded) {
        Log::Error("{} was not saved: it holds what the editor could not load, which this would lose", file->string());
        return false;
    }
    std::string text = LevelText();
    if (!WriteString(text)) return false;
    // Only after a successful write, or HasChanges would hide work that never reached the disk.
    savedText = std::move(text);
    return true;
}

bool LevelsCreater::HasChanges() const {
    // Before any save or load the measure is an empty level, so an untouched editor has no
    // changes.
    return LevelText() != savedText.value_or(JsonConvert::SerializeObject(LevelDescription{}));
}

bool LevelsCreater::LoadLevel() {
    const std::optional<std::filesystem::path> file = LevelFile();
    // A missing file is not marked as unloaded, so a new level can still be saved under that name.
    if (std::error_code ignored; !file || !std::filesystem::exists(*file, ignored)) return false;

    const int childrenBefore = parentTransform->ChildCount();
    try {
        const std::optional<std::string> json = AtomicFile::Read(*file);
        if (!json) throw std::runtime_error("it cannot be read");
        // What the editor cannot read back as it stands, it would lose on saving.
        const JsonConvert::StrictReading strict;
        // Strict reading lasts until the block ends, so Build has to stay inside it.
        Build(*json);
    } catch (const std::exception& error) {
        Log::Error("{} was not loaded: {}", file->string(), error.what());
        // Removes only what this attempt added: with three children before and two built, indices
        // 4 and 3 go.
        DestroyChildrenFrom(childrenBefore);
        unloaded = *file;
        return false;
    }
    if (unloaded == *file) unloaded.reset();
    // Takes the editor's own text, not the file's, whose spacing alone could look like a change.
    // When other objects were already there, the scene is not the file, and the old measure stays.
    if (childrenBefore == 0) savedText = LevelText();
    return true;
}

bool LevelsCreater::WriteString(std::string_view str) const {
    const std::optional<std::filesystem::path> file = LevelFile();
    if (!file) return false;

    const std::error_code error = AtomicFile::Write(*file, str, {}, Door::Sharing::Content);
    if (error) Log::Error("{} was not saved: {}", file->string(), error.message());
    return !error;
}

bool LevelsCreater::IsPlainName(std::string_view name) {
    // The length is given because the text would otherwise end at its zero character. "a/b" and
    // ".." are refused; "stage 12" passes and becomes "stage 12.txt".
    constexpr std::string_view Forbidden("/\\\0", 3);
    return !name.empty() && !name.starts_with('.') && name.find_first_of(Forbidden) == std::string_view::npos;
}

std::optional<std::filesystem::path> LevelsCreater::LevelFile() const {
    if (IsPlainName(levelName)) return levelsFolder / (levelName + ".txt");
    Log::Error("\"{}\" is not a plain file name", levelName);
    return std::nullopt;
}

// May throw halfway with objects already placed; LoadLevel catches that and removes them.
void LevelsCreater::Build(std::string_view json) {
    const std::optional<LevelDescription> level = JsonConvert::DeserializeObject<LevelDescription>(json);
    if (!level) throw JsonError("it describes no level");

    for (const std::optional<FormDescription>& form : level->formInfos) {
        if (form) Instantiate(*formCreaterTemplate, parentTransform.Get()).Initialize(*form);
    }
    for (const std::optional<ObstacleDescription>& description : level->obstacleDescriptions) {
        ObstacleBase* obstacle =
            description ? levelsCreaterManager->PlaceObstacle(*description, *parentTransform) : nullptr;
        // Also covers an empty description, which makes it valid to read from it below. Forms need
        // no such step, as Initialize adds their behaviour.
        if (!obstacle) continue;
        StuffUtility::AddBehaviourComponent(obstacle->GetObject(), description->behaviourType,
                                            description->behaviourInfo.value_or(""));
    }
}

void LevelsCreater::DestroyChildrenFrom(int firstIndex) {
    // Backwards, because removing a child moves the later ones down.
    for (int i = parentTransform->ChildCount() - 1; i >= firstIndex; --i) {
        DestroyImmediate(parentTransform->Child(i).GetObject());
    }
}

#pragma once

#include <filesystem>

#include "frame/app/SingletonBehaviour.h"
#include "levels/format/LevelDescription.h"

class FormCreater;
class LevelsCreaterManager;
class ObstacleBase;

/// A level on the designer's bench: walls and free obstacles under one root, saved to and loaded from the level file
/// that the game reads. Nothing in it is ticked. What goes wrong is logged as an error, and answered with false.
class LevelsCreater final : public SingletonBehaviour<LevelsCreater> {
public:
    /// A triangle, where the camera is.
    FormCreater& CreateForm();
    /// Of the type that has been set, where the camera is. Null when the type has no template.
    ObstacleBase* CreateObstacle();
    void Clear();

    /// Leaves out what is inactive.
    bool SaveLevel();
    /// Adds the file's contents to what is there. A file that the editor could not save again as it stands, such as
    /// one with an obstacle of a kind that has no template or a number that does not fit its field, adds nothing,
    /// and SaveLevel does not write over it until it loads. A missing one is no error, but false.
    bool LoadLevel();
    /// Replaces the file in one step, or not at all. Keeps the file's permissions, and makes a new one readable by all.
    bool WriteString(std::string_view str) const;
    /// What SaveLevel would write.
    std::string LevelText() const;
    /// Whether the bench holds what its file does not: anything since the last save, or since a load onto an empty
    /// bench; at first, anything at all.
    bool HasChanges() const;

    const std::string& LevelName() const { return levelName; }
    /// Without folder and extension. A name with a path in it is refused when it is used.
    void SetLevelName(std::string value) { levelName = std::move(value); }
    static bool IsPlainName(std::string_view name);
    void SetLevelsFolder(std::filesystem::path value) { levelsFolder = std::move(value); }
    void SetCreateObstacleType(ObstacleTypes value) { createObstacleType = value; }
    Transform& CameraTransform() const { return *cameraTransform; }
    Transform& ParentTransform() const { return *parentTransform; }

private:
    std::optional<std::filesystem::path> LevelFile() const;
    void Build(std::string_view json);
    void DestroyChildrenFrom(int firstIndex);

    Ref<FormCreater> formCreaterTemplate;
    Ref<Transform> cameraTransform;
    Ref<Transform> parentTransform;
    Ref<LevelsCreaterManager> levelsCreaterManager;
    std::string levelName;
    ObstacleTypes createObstacleType = ObstacleTypes::None;

    std::filesystem::path levelsFolder = "data/levels";
    std::optional<std::string> savedText;           ///< None: an empty level.
    std::optional<std::filesystem::path> unloaded;  ///< A file that was refused on loading.

    COMPONENT(LevelsCreater, Component, formCreaterTemplate, cameraTransform, parentTransform, levelsCreaterManager,
              levelName, createObstacleType)
};

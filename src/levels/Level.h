#pragma once

#include "engine/scene/Scene.h"
#include "levels/LevelType.h"
#include "levels/backgrounds/BackgroundType.h"

class Animator;
class Background;
class CameraController;
class Character;
class CharacterBear;
class FlyingPenguinCharacter;
class GUIPopup;
class ObstacleBase;
enum class CharacterType;
enum class SkinType;

/// What every kind of level has: a match graph, a camera, a background, characters and obstacles. The LevelsManager
/// hands it the frames of scaled time; the graph alone runs on real time, and also while the level is paused.
class Level : public Component {
public:
    static inline Event<> OnRecordReached;
    static inline Event<> OnReviveLaunched;
    static inline Event<> OnStart;
    static inline Event<> OnRestart;
    static inline Event<> OnStop;
    static inline Event<bool> OnPause;
    static inline Event<float> OnCurrentDistanceChanged;
    static inline Event<> OnAbilityTutorialShown;

    /// Makes the camera, the background's layers, the penguin and the bear; with `isChanged`, only the layers. False,
    /// after logging why, when the level cannot be played.
    virtual bool Initialize(Background* background, bool isChanged);
    /// Destroys the penguin, the bear and the camera.
    virtual void ClearLevel();
    virtual void ResetLevel();

    virtual void StartLevel();
    virtual void StopLevel();
    /// Freezes all physics too.
    virtual void PauseLevel();
    virtual void ResumeLevel();
    virtual void RestartLevel();
    virtual void FinishLevel() {}

    virtual void UpdateLevel(float deltaTime);
    virtual void FixedUpdateLevel(float /*deltaTime*/) {}
    virtual void LateUpdateLevel(float deltaTime);

    /// Initialised, and ticked from now on. Null for a type without a template.
    Character* CreateCharacter(CharacterType type, Transform* spawnPos,
                               std::optional<SkinType> skinType = std::nullopt);

    /// Sends the lifeguard up to the dead penguin; obstacles stand still until he strikes. A shield's save does not
    /// count against the allowance.
    void StartRevive(bool isSummationReviveCount);
    void ReviveLaunch();
    virtual bool IsReviveAvailable() const { return revivesMadeCount < revivesAvailablePerSession; }
    bool IsKillerWhaleAvailable() const;

    LevelType GetLevelType() const { return levelType; }
    bool IsStarted() const { return isStarted; }
    bool IsPaused() const { return isPaused; }

    // Empty before Initialize and after ClearLevel.
    const Ref<FlyingPenguinCharacter>& GetFlyingPenguinCharacter() const { return flyingPenguinCharacter; }
    const Ref<CharacterBear>& BearCharacter() const { return bearCharacter; }
    const Ref<CameraController>& CachedCameraController() const { return cachedCameraController; }
    const Ref<Background>& CachedBackground() const { return cachedBackground; }

    /// The bear's place on the start location. Null without one, or without a background.
    Transform* CharacterSpawnPosition() const;
    Transform* PenguinSpawnPosition() const;
    Transform* BackgroundParentTransform() const { return backgroundParentTransform.Get(); }
    Transform* ObstaclesParentTransform() const { return obstaclesParentTransform.Get(); }
    Transform* PowerUpsParentTransform() const { return powerUpsParentTransform.Get(); }

    /// In the order in which they are ticked. One that has destroyed itself leaves an empty entry.
    const std::vector<Ref<ObstacleBase>>& Obstacles() const { return obsatcles; }
    void AddObstacle(ObstacleBase& obstacle);

    float CurrentDistance() const { return currentDistance; }
    void SetCurrentDistance(float value);
    /// The distance's worth, raised to the next multiple of ten.
    float CalculateResultCoin() const;
    bool IsRecordReached() const { return isRecordReached; }
    void SetIsRecordReached(bool value) { isRecordReached = value; }
    float DistanceForNextBackground() const { return distanceForNextBackground; }
    const std::vector<BackgroundChangeSettings>& BackgroundChangeDistance() const { return backgroundChangeDistance; }
    const std::vector<Vector3>& PlayerAttempts() const { return playerAttemptsCoolrdinates; }

protected:
    void OnEnable() override;
    void Update() override;
    virtual void GUIPopup_OnPopupHide(GUIPopup& popup);
    virtual void GUIPopup_OnPopupShow(GUIPopup& /*popup*/) {}

    Ref<Animator> levelStateMachine;

private:
    void CreatePenguin(SkinType skinType);
    bool RefuseToPlay(std::string_view missing) const;

    void ObstacleBase_OnNeedRemove(ObstacleBase& obstacle);
    void SkinsPopup_OnChangeSkin(SkinType skinType);

    LevelType levelType = LevelType::None;
    Ref<CameraController> cameraControllerTemplate;
    Ref<Transform> backgroundParentTransform;
    Ref<Transform> obstaclesParentTransform;
    Ref<Transform> powerUpsParentTransform;
    int revivesAvailablePerSession = 0;
    std::vector<BackgroundChangeSettings> backgroundChangeDistance;
    std::vector<Vector3> playerAttemptsCoolrdinates;

    Ref<Background> cachedBackground;
    Ref<CameraController> cachedCameraController;
    Ref<FlyingPenguinCharacter> flyingPenguinCharacter;
    Ref<CharacterBear> bearCharacter;
    std::vector<Ref<Character>> characters;
    std::vector<Ref<ObstacleBase>> obsatcles;

    bool isStarted = false;
    bool isPaused = false;
    bool isRecordReached = false;
    bool lockUpdateObstacle = false;
    int revivesMadeCount = 0;
    float currentDistance = 0;
    float distanceForNextBackground = 0;
    Vector3 cameraPreviousPosition{0};

    COMPONENT(Level, Component, levelType, levelStateMachine, cameraControllerTemplate, backgroundParentTransform,
              obstaclesParentTransform, powerUpsParentTransform, revivesAvailablePerSession, backgroundChangeDistance,
              playerAttemptsCoolrdinates)
};

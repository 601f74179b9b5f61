#pragma once

#include "engine/core/Curve.h"
#include "frame/data/Stored.h"
#include "frame/util/MinMaxValue.h"
#include "gui/core/GUIScreen.h"
#include "levels/tower/CameraPositionInfo.h"

class Camera;
class GUIPopup;
class TowerCloud;
class TowerMainPenguin;
class TowerSegment;

enum class TowerScreenStage { None, AddProgress, ScrollFromTop, ScrollToNext };

/// The reward for a won stage: all progress so far as a tower of penguins, which rises through locations stacked one
/// above the other. The stage's penguins fly on, a full location is left for the next, the hero drops onto the top, and
/// the award opens. After that the player may scroll the tower and sway it.
///
/// It is a small world with a camera of its own. It reads the progress as it wakes, so each showing needs a new one.
class TowerScreen final : public GUIScreen {
public:
    static inline Event<> OnPenguinLanded;

    static constexpr const char* IS_FIRST_TIME_SHOWN = "is_first_time_shown";
    static constexpr const char* IS_FIRST_TIME_GAME_COMPLETE = "is_first_time_game_complete";

    /// The screen has never been shown.
    static inline const Stored<bool> IsFirstTimeShow{IS_FIRST_TIME_SHOWN, StoredRule::Flag(), true};
    /// The last stage's penguins have been added, so the tower has nothing left to grow by.
    static inline const Stored<bool> IsFirstTimeGameComplete{IS_FIRST_TIME_GAME_COMPLETE, StoredRule::Flag()};

    using GUIScreen::Show;
    void Show(Completion onFinished, bool immediately, bool callInvokes) override;

    /// Half the height of the view at the camera's own size, by which the climbs and the bounds are measured.
    float CameraVerticalExtent() const;
    float CameraHorizontalExtent() const;
    /// The view, and a little more above it.
    Rect CameraRect() const;

private:
    /// A move of the camera that the player did not make.
    struct CameraMove {
        Vector2 start;
        Vector2 end;
        float duration;
        Curve curve;
        Callback<> callback;
        float elapsed = 0;
    };

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// For development, in place of the player's stage.
    Stored<int> CurrentLevelNumber() const { return debugStage.Or(currentStageIndex); }
    static inline const Stored<int> debugStage{"dsdsdwd", StoredRule::Count()};
    void Inititalize();
    /// The share of the game that was done before the stage just won.
    float ProgressBeforeStage() const;
    int StagesCount() const;
    Transform& Anchor(int index) const;
    void MoveFigureTo(int anchorIndex);
    void MoveTowerTo(const CameraPositionInfo& band);

    // The show, in order.
    void ScrollTower();
    void AddProgress();
    void AddStageResult(bool overflow);
    Routine SpillOver();
    void SetMainPenguin(bool isImmedeatly);
    void PenguinLandedCallback();

    Transform& CameraTransform() const;
    CameraPositionInfo& CurrentPositionInfo();
    void MoveCameraToPoint(Vector2 point, float duration, Curve curve, Callback<> callback);
    void UpdateCameraMove();
    /// The lowest height that the pile's shot shows, a little below the pile's foot.
    float PileFoot() const;
    /// The camera's size that shows the whole pile of the location it stands in, and where the camera then is.
    float PileShotSize() const;
    Vector3 PileShot() const;
    void UpdateZoom();
    void UpdateCameraPosition(float deltaSwipe);
    void UpdateSway();

    void UniversalScreen_OnSwipeStartedTower(Vector2 position);
    void UniversalScreen_OnSwipeChangedTower(Vector2 position);
    void GUIPopup_OnPopupHide(GUIPopup& popup);

    Ref<Transform> world;  ///< Holds all that the tower's camera sees.
    Ref<TowerSegment> tower;
    std::vector<Ref<Transform>> towerTransforms;  ///< An anchor for each location, bottom to top, and one more.
    int additionPenguinCount = 0;                 ///< For each stage; at least 1.
    Ref<Transform> penguinWomanTransform;         ///< Waits one anchor up, and bounds the camera's climb.
    Ref<TowerMainPenguin> towerMainPenguin;
    float sensetivityCoeff = 1;
    float rotateTime = 0;
    Ref<Camera> towerCamera;
    float restSize = 0;                                   ///< The camera's size as the template sets it.
    float cameraVelocity = 0;                             ///< World units for each pixel of a swipe.
    std::vector<CameraPositionInfo> cameraPositionInfos;  ///< As many as anchors, ascending.
    Curve scrollCurve;                                    ///< Must end at 1.
    float delayBeforeScroll = 0;
    Ref<TowerCloud> towerCloud;
    int locationCount = 4;
    /// Takes the progress from the two fields below instead of the player's.
    bool isUseDebug = false;
    int currentStageIndex = 10;
    int totalStagesCount = 32;

    TowerScreenStage currentTowerStage = TowerScreenStage::None;
    int startAnchor = 0;
    float additionalFill = 0;  ///< One stage's share of a location.
    bool isGameComplete = false;
    bool isPenguinLanded = false;

    MinMaxFloat cameraMinMaxHeight;
    const CameraPositionInfo* lastInfo = nullptr;  ///< The band that the tower stands in.
    std::optional<CameraMove> cameraMove;
    Vector2 lastSwipePosition{0};

    bool isRotateAvailable = false;
    float sway = 0.5f;  ///< From 0, far left, to 1.
    float swayVelocity = 0;

    COMPONENT(TowerScreen, GUIScreen, world, tower, towerTransforms, additionPenguinCount, penguinWomanTransform,
              towerMainPenguin, sensetivityCoeff, rotateTime, towerCamera, cameraVelocity, cameraPositionInfos,
              scrollCurve, delayBeforeScroll, towerCloud, locationCount, isUseDebug, currentStageIndex,
              totalStagesCount)
};

/*
 * Plays the tower show and then lets the player scroll it. Awake works out where the tower stood
 * before the win and places tower, figure and camera. Show locks input and picks the opening: a
 * first-time scroll, the hero at once, or new penguins. From there callbacks pass control from
 * AddProgress to AddStageResult, through a climb and SpillOver if the location is full, to
 * SetMainPenguin, whose landing unlocks input and brings the award. One TowerSegment serves every
 * location, so UpdateCameraPosition moves it to the band the camera is in and sets it to that
 * band's stored fill.
 */
#include "levels/tower/TowerScreen.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "flight/camera/CameraController.h"
#include "frame/app/GameManager.h"
#include "frame/app/Scheduler.h"
#include "gui/core/GUIManager.h"
#include "levels/LevelsManager.h"
#include "levels/StageLevel.h"
#include "levels/building/BackgroundForm.h"
#include "levels/building/LevelsCreaterManager.h"
#include "levels/format/StageLevelsId.h"
#include "levels/tower/TowerCloud.h"
#include "levels/tower/TowerMainPenguin.h"
#include "levels/tower/TowerSegment.h"
#include "platform/vibration/VibrationType.h"
#include "screens/hud/UniversalScreen.h"
#include "shop/popups/MoneyPopup.h"

REGISTER(TowerScreen)

namespace {

constexpr float EmptyFill = 0.001f;
// Both the cap on a finished band and the limit under which Inititalize sees room in one, so a
// band capped here counts as full.
constexpr float FullFill = 0.99f;

constexpr float ScrollDuration = 1;
constexpr float ClimbDuration = 0.5f;
constexpr float ArrivalDistance = 0.05f;

constexpr int SpillSteps = 4;
constexpr float SpillFill = 0.015f;
constexpr float SpillInterval = 0.2f;

constexpr float DropHeight = 30;
constexpr float AwardDelay = 0.5f;

// The framing: the pile stands in the part of the view that the interface leaves clear, with its foot above the way
// on and the hero's head below the coins, and the camera draws back as far as it must for all of it to show. Swiping
// away from that shot brings the camera back to its own size, at which a location's border is never seen.
constexpr float FootShare = 0.25f;
constexpr float TopShare = 0.88f;
constexpr float FootRoom = 1.5f;
constexpr float HeadRoom = 4;
// A sweetheart nearly within reach is drawn whole rather than cut by the top of the view.
constexpr float SweetheartReach = 6;
constexpr float SweetheartHeight = 4;
constexpr float ZoomRange = 12;

// In front of all that stands and flies between the walls.
constexpr int WallsOrder = 5;

constexpr float SwayDeadZone = 0.02f;
constexpr float FootingSlack = 0.09f;

// The parent is changed only when it differs, as UpdateCameraPosition comes here on every frame of
// a camera move.
void Attach(Transform& object, Transform& place) {
    if (object.Parent() != &place) object.SetParentKeepLocal(&place);
    object.SetLocalPosition(Vector3(0));
}

void ShowAward() {
    const int coins = LevelsManager::CurrentStageLevel()->TotalCoinsCollected();
    MoneyPopup::Open(PopupType::MoneyFlying, static_cast<float>(coins), MoneyPopupType::Win);
}

}  // namespace

void TowerScreen::Awake() {
    // The screen hangs under the scaled root of the interface, but what it shows is measured in world units.
    GetTransform().SetLocalScale(GetTransform().LocalScale() / GetTransform().WorldScale());
    // Read before Inititalize, which measures its bounds and first shot by it, and before
    // UpdateZoom starts to change the camera's size.
    restSize = towerCamera->OrthographicSize();

    if (const Ref<Level> level = LevelsManager::CurrentLevel()) {
        level->CachedCameraController()->GameCamera().GetObject().SetActive(false);
    }
    Inititalize();
    LevelsCreaterManager::Instance()->LoadLevel(StageLevelsId::TOWER_WALL, *world);
    // The cloud at the pile's foot is wider than the way between the walls, and they hide its ends.
    for (const BackgroundForm* wall : world->GetObject().GetComponentsInChildren<BackgroundForm>()) {
        for (MeshRenderer* part : wall->GetObject().GetComponentsInChildren<MeshRenderer>()) {
            part->SetSortingLayer("Character");
            part->SetSortingOrder(WallsOrder);
        }
    }

    UniversalScreen::OnSwipeStartedTower.Add(this, &TowerScreen::UniversalScreen_OnSwipeStartedTower);
    UniversalScreen::OnSwipeChangedTower.Add(this, &TowerScreen::UniversalScreen_OnSwipeChangedTower);
    GUIPopup::OnPopupHide.Add(this, &TowerScreen::GUIPopup_OnPopupHide);
}

// Show locks input and the landing unlocks it; a screen destroyed in between has to release its
// lock here.
void TowerScreen::OnDestroy() {
    if (GUIManager::InstanceIfExist()) GUIManager::InputEnable(this);
}

// Rebuilds the state before the win. With 4 locations, 32 stages and 11 won, progress is 10/32, so
// 1.25 locations are done: startAnchor is 1, the figure waits at anchor 2, and one stage adds 4/32
// = 0.125 of a location.
void TowerScreen::Inititalize() {
    isGameComplete = LevelsManager::IsGameComplete;
    const bool isFinished = IsFirstTimeGameComplete;
    const auto locations = static_cast<float>(locationCount);
    const float locationsDone = (isFinished ? 1 : ProgressBeforeStage()) * locations;

    if (!isFinished) additionalFill = locations / static_cast<float>(StagesCount());
    // There is one anchor more than there are locations, so the second from the end is the last
    // location. The same holds for the bands below.
    startAnchor = isFinished ? static_cast<int>(towerTransforms.size()) - 2 : ToInt(locationsDone);
    cameraMinMaxHeight.min = Anchor(0).Position().y + CameraVerticalExtent();
    MoveFigureTo(startAnchor + 1);
    towerMainPenguin->GetObject().SetActive(false);

    // Each band takes what is left after those beneath it: 1.25 locations done give 0.99, 0.25,
    // and 0.001 for the rest.
    for (float below = 0; CameraPositionInfo & band : cameraPositionInfos) {
        band.currentSegmentFillAmount = Clamp(locationsDone - below++, EmptyFill, FullFill);
    }
    const auto hasRoom = [](const CameraPositionInfo& band) { return band.currentSegmentFillAmount < FullFill; };
    const auto start = isFinished ? cameraPositionInfos.end() - 2 : std::ranges::find_if(cameraPositionInfos, hasRoom);
    MoveTowerTo(start != cameraPositionInfos.end() ? *start : cameraPositionInfos.front());

    // The tower must already stand in its band with its fill set, since PileShot measures its top.
    // The swipe of 0 then clamps the height and applies the band's colour and clouds.
    CameraTransform().SetPosition(PileShot());
    UpdateCameraPosition(0);
}

float TowerScreen::ProgressBeforeStage() const {
    // The stored stage has moved on already, so its index is the number of stages won.
    int won = isUseDebug ? CurrentLevelNumber().Get() : LevelsManager::CurrentStageIndex();
    if (isGameComplete) won = StagesCount();
    // One less than the stages won, because the penguins of the latest stage are still to fly in.
    return Clamp((static_cast<float>(won) - 1) / static_cast<float>(StagesCount()), 0.0001f, 0.99f);
}

int TowerScreen::StagesCount() const {
    return isUseDebug ? totalStagesCount : LevelsManager::TotalStagesCount();
}

Transform& TowerScreen::Anchor(int index) const {
    const int last = static_cast<int>(towerTransforms.size()) - 1;
    return *towerTransforms.at(static_cast<std::size_t>(Clamp(index, 0, last)));
}

// The figure's height is also the camera's upper bound, so it is read after the figure has moved.
void TowerScreen::MoveFigureTo(int anchorIndex) {
    Attach(*penguinWomanTransform, Anchor(anchorIndex));
    cameraMinMaxHeight.max = penguinWomanTransform->Position().y + CameraVerticalExtent();
}

// Attached first, because Initialize reports the position of the top to its listeners.
void TowerScreen::MoveTowerTo(const CameraPositionInfo& band) {
    Attach(tower->GetTransform(), *band.currentTowerTransform);
    tower->Initialize(band.currentSegmentFillAmount);
}

void TowerScreen::Show(Completion onFinished, bool immediately, bool callInvokes) {
    GUIScreen::Show(std::move(onFinished), immediately, callInvokes);
    GUIManager::InputDisable(this);
    GameManager::PlayVibration(VibrationType::ImpactLight);

    if (IsFirstTimeShow) {
        ScrollTower();
    } else if (IsFirstTimeGameComplete) {
        SetMainPenguin(true);
    } else {
        AddProgress();
    }
}

void TowerScreen::ScrollTower() {
    // Taken before the camera jumps up to the figure: UpdateCameraPosition may then move the tower
    // to another band, and the shot would be of the wrong pile.
    const Vector2 top = PileShot();
    CameraTransform().SetPosition(penguinWomanTransform->Position() + Vector3(0, CameraVerticalExtent(), 0));
    UpdateCameraPosition(0);

    const auto scroll = [this, top] {
        MoveCameraToPoint(top, ScrollDuration, scrollCurve, Bind(this, [this] {
                              // Cleared on arrival, so a scroll that was cut short plays again
                              // next time.
                              IsFirstTimeShow = false;
                              AddProgress();
                          }));
    };
    Scheduler::Instance()->CallMethodWithDelay(this, scroll, delayBeforeScroll);
}

void TowerScreen::AddProgress() {
    currentTowerStage = TowerScreenStage::AddProgress;
    // There is nowhere to climb to from the last location.
    const auto done = [this](bool overflow) { AddStageResult(overflow && !LevelsManager::IsGameComplete); };
    tower->AddStage(additionalFill, additionPenguinCount, Bind(this, done));
}

// Runs when the stage's last penguin has arrived. On overflow with startAnchor 1, the figure moves
// to anchor 3 and the camera climbs to two extents above anchor 2, taking the tower into the next
// band on the way.
void TowerScreen::AddStageResult(bool overflow) {
    // Has to come before the climb, since the current band is found by the camera's height. The
    // band's copy must keep up with the tower, which is set from it whenever it returns.
    CurrentPositionInfo().currentSegmentFillAmount += additionalFill;
    if (overflow) {
        currentTowerStage = TowerScreenStage::ScrollToNext;
        const int figureAnchor = std::min(startAnchor + 2, static_cast<int>(towerTransforms.size()) - 1);
        // Raises the camera's upper bound before the climb starts; otherwise the clamp could hold
        // the view back.
        MoveFigureTo(figureAnchor);
        const Vector2 next = Vector2(Anchor(figureAnchor - 1).Position()) + Vector2(0, 2 * CameraVerticalExtent());
        MoveCameraToPoint(next, ClimbDuration, Curve::Linear(), Bind(this, [this] { StartRoutine(SpillOver()); }));
    } else {
        currentTowerStage = TowerScreenStage::None;
        SetMainPenguin(false);
    }
    // Set after the penguins are in, so this showing still flies them and later ones go straight
    // to the standing hero.
    if (isGameComplete) IsFirstTimeGameComplete = true;
}

// Only for show: the next visit works the fill out from the stages again.
Routine TowerScreen::SpillOver() {
    for (int step = 0; step < SpillSteps; ++step) {
        CurrentPositionInfo().currentSegmentFillAmount += SpillFill;
        tower->SetCurrentFill(tower->CurrentFill() + SpillFill);
        co_await RealSeconds(SpillInterval);
    }
    SetMainPenguin(false);
}

void TowerScreen::SetMainPenguin(bool isImmedeatly) {
    const auto landed = [this] {
        PenguinLandedCallback();
        GUIManager::InputEnable(this);
    };
    // The landing point is fixed here; LateUpdate takes over following the top once he has landed.
    const Vector3 top = tower->CurrentTopPosition();
    towerMainPenguin->GetObject().SetActive(true);
    towerMainPenguin->FallDown(top, top + Vector3(0, DropHeight, 0), Bind(this, landed), isImmedeatly);
}

void TowerScreen::PenguinLandedCallback() {
    // Marks the band he stands in, so that scrolling to another band hides him and coming back
    // shows him.
    CurrentPositionInfo().isTarget = true;
    OnPenguinLanded();
    isPenguinLanded = true;
    Scheduler::Instance()->CallMethodWithDelay(
        this, [] { ShowAward(); }, AwardDelay);
}

// The order matters: tower and hero get the same sway, the shot then reads the top of the posed
// tower, and the zoom comes last because it depends on where the camera ended up.
void TowerScreen::Update() {
    if (isRotateAvailable) UpdateSway();
    tower->UpdateTower(sway);
    towerMainPenguin->UpdateRotation(sway);
    // Sets the position directly instead of through UpdateCameraPosition, so the tower cannot
    // change bands while penguins are still flying to it.
    if (currentTowerStage == TowerScreenStage::AddProgress) CameraTransform().SetPosition(PileShot());
    if (cameraMove) UpdateCameraMove();
    UpdateZoom();
}

// Keeps the landed hero on the moving top. Half the gap is closed per frame until it is within the
// slack: 0.4 becomes 0.2, 0.1, then 0.05, where he is left alone.
void TowerScreen::LateUpdate() {
    if (!isPenguinLanded) return;
    Transform& penguin = towerMainPenguin->GetTransform();
    const Vector2 feet = penguin.Position();
    const Vector2 top = tower->CurrentTopBoneTransform().Position();
    if (glm::distance(feet, top) > FootingSlack) penguin.SetPosition({Lerp(feet, top, 0.5f), 0});
}

// No tilt gives 0.5. The coefficient counts twice, in the tilt and in the range: at 2, an
// acceleration of 0.25 becomes 0.5, the end of the range, and so a full sway of 1. Changes within
// the dead zone are ignored, so a resting hand does not make the tower tremble.
void TowerScreen::UpdateSway() {
    const float tilt = Input::Acceleration().x * sensetivityCoeff;
    const float fillRotate = InverseLerp(-1 / sensetivityCoeff, 1 / sensetivityCoeff, tilt);
    if (std::abs(sway - fillRotate) > SwayDeadZone)
        sway = SmoothDamp(sway, fillRotate, swayVelocity, rotateTime, Time::Delta());
}

Transform& TowerScreen::CameraTransform() const {
    return towerCamera->GetTransform();
}

float TowerScreen::CameraVerticalExtent() const {
    // Not the camera's present size, which UpdateZoom changes every frame; bounds and climbs would
    // shift with it.
    return restSize;
}

float TowerScreen::PileFoot() const {
    return tower->GetTransform().Position().y - FootRoom;
}

// Foot to head must fill 0.88 - 0.25 = 0.63 of the view's height, which is twice the size. A span
// of 25.2 therefore needs a size of 20, and a short pile falls back to restSize.
float TowerScreen::PileShotSize() const {
    float head = tower->CurrentTopPosition().y + HeadRoom;
    const float sweetheart = penguinWomanTransform->Position().y;
    // With the head line at 14, a figure at 19 is 5 away and lifts the line to 23; one at 21 is
    // left out.
    if (sweetheart - head < SweetheartReach) head = std::max(head, sweetheart + SweetheartHeight);
    return std::max(restSize, (head - PileFoot()) / (2 * (TopShare - FootShare)));
}

// The centre lies half a size above the foot, which puts the foot a quarter of the way up the
// view.
Vector3 TowerScreen::PileShot() const {
    return {CameraTransform().Position().x, PileFoot() + (1 - 2 * FootShare) * PileShotSize(), 0};
}

void TowerScreen::UpdateZoom() {
    const float away = std::abs(CameraTransform().Position().y - PileShot().y);
    towerCamera->SetOrthographicSize(Lerp(PileShotSize(), restSize, Clamp(away / ZoomRange, 0.0f, 1.0f)));
}

float TowerScreen::CameraHorizontalExtent() const {
    return CameraVerticalExtent() * towerCamera->Aspect();
}

Rect TowerScreen::CameraRect() const {
    Rect view =
        Rect::Around(CameraTransform().Position(), 2.0f * Vector2(CameraHorizontalExtent(), CameraVerticalExtent()));
    view.height += 5;
    return view;
}

// The last band whose border is at or below the camera wins, which relies on their ascending
// order. Below every border it is the first. An empty list throws.
CameraPositionInfo& TowerScreen::CurrentPositionInfo() {
    CameraPositionInfo* current = &cameraPositionInfos.at(0);
    for (CameraPositionInfo& band : cameraPositionInfos) {
        if (band.borderYPosition <= CameraTransform().LocalPosition().y) current = &band;
    }
    return *current;
}

// Replaces a move still under way, whose callback is then not run.
void TowerScreen::MoveCameraToPoint(Vector2 point, float duration, Curve curve, Callback<> callback) {
    cameraMove = CameraMove{CameraTransform().Position(), point, duration, std::move(curve), std::move(callback)};
}

// Arrival is judged by distance, not time, and by the unclamped point, so the move still ends when
// the height bounds hold the camera back. A curve that does not come to 1 would leave the callback
// waiting.
void TowerScreen::UpdateCameraMove() {
    CameraMove& move = *cameraMove;
    move.elapsed += Time::Delta();
    const Vector2 point = LerpUnclamped(move.start, move.end, move.curve.Evaluate(move.elapsed / move.duration));
    CameraTransform().SetPosition({point, 0});
    UpdateCameraPosition(0);
    // The move is taken out before its callback runs, so the callback can start a new one without
    // having it wiped.
    if (glm::distance(point, move.end) < ArrivalDistance) std::exchange(cameraMove, std::nullopt)->callback();
}

// A rising swipe position lowers the camera: at a velocity of 0.01, 50 pixels take it down by 0.5.
// A delta of 0 just applies the bounds and the band.
void TowerScreen::UpdateCameraPosition(float deltaSwipe) {
    const Vector3 position = CameraTransform().Position();
    const float y = cameraMinMaxHeight.Clamp(position.y - cameraVelocity * deltaSwipe);
    CameraTransform().SetPosition({position.x, y, 0});

    const CameraPositionInfo& band = CurrentPositionInfo();
    const bool isLow = y <= band.middleCloudsTransform->Position().y;
    if (const Ref<Transform> place = isLow ? band.bottomCloudsTransform : band.topCloudsTransform) {
        Attach(towerCloud->GetTransform(), *place);
    }

    // The rest is for a change of band. Run on every call, it would restart the tower's tracks and
    // reset its fill each time.
    if (std::exchange(lastInfo, &band) == &band) return;
    towerCamera->SetClearColor(band.cameraColor);
    MoveTowerTo(band);
    towerMainPenguin->GetObject().SetActive(band.isTarget);
}

void TowerScreen::UniversalScreen_OnSwipeStartedTower(Vector2 position) {
    lastSwipePosition = position;
}

void TowerScreen::UniversalScreen_OnSwipeChangedTower(Vector2 position) {
    UpdateCameraPosition(position.y - lastSwipePosition.y);
    lastSwipePosition = position;
}

// Swaying starts once the award has been closed; until then the tower stays upright.
void TowerScreen::GUIPopup_OnPopupHide(GUIPopup& popup) {
    if (popup.TypePopup() == PopupType::MoneyFlying) isRotateAvailable = true;
}

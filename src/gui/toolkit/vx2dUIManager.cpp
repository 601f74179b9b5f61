/*
 * Follows fingers from touch to lift and hands them to the items they landed on. Each frame Update
 * ages the appearing windows, raises OnInputUpdate and, unless input is locked, cancels lost
 * presses, then begins or continues the others and checks the hover. `presses` ties a finger to
 * its item and is changed before that item's handlers run, since they may lock input or end other
 * presses. The camera list is static, so cameras can register before a manager exists.
 */
#include "gui/toolkit/vx2dUIManager.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugGui.h"
#include "frame/app/CustomDebug.h"
#include "frame/app/Scheduler.h"
#include "gui/toolkit/vx2dUICamera.h"

REGISTER(vx2dUIManager)

Ref<vx2dUIManager> vx2dUIManager::Instance() {
    if (instance) return instance;

    // One in the scene may not have woken yet, so look for it before making another.
    const std::vector<vx2dUIManager*> found = Scene::FindAll<vx2dUIManager>();
    instance = found.empty() ? &Scene::Create("vx2dUIManager").AddComponent<vx2dUIManager>() : found.front();
    return instance;
}

void vx2dUIManager::RegisterCamera(vx2dUICamera& camera) {
    cameras.emplace_back(camera);
}

void vx2dUIManager::UnregisterCamera(vx2dUICamera& camera) {
    std::erase(cameras, &camera);
}

Camera* vx2dUIManager::GetUICameraForControl(const SceneObject& control) {
    // Goes by order of registration, not by depth as RaycastForUIItem does.
    for (const Ref<vx2dUICamera>& camera : cameras) {
        if (camera->FilteredMask().Contains(control.Layer())) return &camera->HostCamera();
    }
    CustomDebug::LogError("Unable to find UI camera for {}", control.Name());
    return nullptr;
}

vx2dUIItem* vx2dUIManager::RaycastForUIItem(Vector2 screenPosition) {
    std::vector<Ref<vx2dUICamera>> sortedCameras = cameras;
    // Greatest depth first; cameras of equal depth keep their order of registration.
    std::ranges::stable_sort(sortedCameras, std::greater{},
                             [](const Ref<vx2dUICamera>& camera) { return camera->HostCamera().Depth(); });
    for (const Ref<vx2dUICamera>& camera : sortedCameras) {
        // The first camera with a hit ends the search, even when the object hit has no item and
        // the result is null.
        if (const SceneObject* hit = camera->Pick(screenPosition)) return hit->GetComponent<vx2dUIItem>();
    }
    return nullptr;
}

float vx2dUIManager::SwipeThreshold() {
    // On a screen of 1080 by 1920 this is 0.05 * 1080 = 54 pixels.
    return SWIPE_THRESHOLD_PERCENT * std::min(Screen::Size().x, Screen::Size().y);
}

void vx2dUIManager::SetInputEnabled(bool value) {
    // Drops whatever is still scheduled for this manager, so that no earlier delayed call
    // overrides this one.
    if (const Ref<Scheduler> scheduler = Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(this);
    // Presses are cancelled on the change from on to off, when handlers already see input as off.
    if (std::exchange(inputEnabled, value) && !value) CancelPressesExcept({});
}

bool vx2dUIManager::IsEnabledInputTouches() const {
    return inputEnabled && !lockedForTransition && !lockedForPopupAnimations && !lockedForPlayAnimation;
}

void vx2dUIManager::SetUseMultiTouch(bool value) {
    const bool mustRestart = value != useMultiTouch && inputEnabled;
    // Switching input off and on ends the presses begun under the old mode.
    if (mustRestart) SetInputEnabled(false);
    useMultiTouch = value;
    if (mustRestart) SetInputEnabled(true);
}

std::vector<vx2dUIItem*> vx2dUIManager::PressedUIItems() const {
    std::vector<vx2dUIItem*> items;
    for (const FingerPress& press : presses) {
        if (press.item) items.push_back(press.item.Get());
    }
    return items;
}

void vx2dUIManager::OverrideClearAllChildrenPresses(const vx2dUIItem& item) {
    // Loops over a copy, as the handlers may change `presses`.
    for (vx2dUIItem* pressed : PressedUIItems()) {
        // Exits the pressed item and its parents up to `item`, which stays pressed itself. The
        // finger stays on record, so Release still follows at the lift.
        if (item.CheckIsUIItemChildOfMe(pressed)) pressed->CurrentOverUIItem(&item);
    }
}

bool vx2dUIManager::ReplacePressedUIItem(vx2dUIItem& source, vx2dUIItem& target) {
    if (PressedUIItem() != &source) return false;
    // Swapped before the release, so that its handlers see `target` as the pressed item. `target`
    // gets no Press here, just the finger's later moves and its lift.
    presses.back().item = target;
    source.Release();
    return true;
}

namespace {

/// Whether a finger could press anything under `root`.
bool HasButtons(const Transform& root) {
    return std::ranges::any_of(root.GetObject().GetComponentsInChildren<vx2dUIItem>(), [](const vx2dUIItem* item) {
        const BoxCollider* collider = item->GetObject().GetComponent<BoxCollider>();
        return item->IsEnabled() && collider && collider->IsEnabled();
    });
}

}  // namespace

void vx2dUIManager::BeginAppearing(Transform& root) {
    // Must come before `fresh` is made, or a window that returns while still going would count as
    // replacing itself.
    std::erase_if(disappearingRoots, [&](const Ref<Transform>& going) { return !going || going == &root; });
    const AppearingRoot fresh{root, !disappearingRoots.empty() || sinceDisappeared < APPEARING_GRACE_SECONDS};
    const auto known =
        std::ranges::find(appearingRoots, &root, [](const AppearingRoot& entry) { return entry.root.Get(); });
    if (known != appearingRoots.end()) {
        *known = fresh;
    } else {
        appearingRoots.push_back(fresh);
    }
}

void vx2dUIManager::EndAppearing(const Transform& root) {
    for (AppearingRoot& entry : appearingRoots) {
        // The entry stays on the list, and its items blocked, until AgeAppearingRoots finds that
        // the waits are over.
        if (entry.root.Get() == &root) entry.isAnimating = false;
    }
}

void vx2dUIManager::BeginDisappearing(Transform& root) {
    // A window without buttons is left out, as no finger can have been aiming at it; it does not
    // lengthen the next window's wait.
    if (HasButtons(root) && std::ranges::count(disappearingRoots, Ref(root)) == 0) disappearingRoots.emplace_back(root);
}

void vx2dUIManager::EndDisappearing(const Transform& root) {
    // The clock restarts just for a root that was on the list, so one without buttons has no
    // effect.
    if (std::erase_if(disappearingRoots, [&](const Ref<Transform>& going) { return going.Get() == &root; }) > 0)
        sinceDisappeared = 0;
}

bool vx2dUIManager::IsAppearing(const vx2dUIItem& item) const {
    // Starts at the item's own transform, so an item that is itself an appearing root counts too.
    for (const Transform* at = &item.GetTransform(); at; at = at->Parent()) {
        const auto isRoot = [at](const AppearingRoot& entry) { return entry.root.Get() == at; };
        if (std::ranges::any_of(appearingRoots, isRoot)) return true;
    }
    return false;
}

void vx2dUIManager::AgeAppearingRoots() {
    // Capped, as anything from the grace period upwards means the same: no window went recently.
    sinceDisappeared = std::min(sinceDisappeared + DeltaTime(), APPEARING_GRACE_SECONDS);
    for (AppearingRoot& entry : appearingRoots) {
        entry.age += DeltaTime();
        if (!entry.isAnimating) entry.restingAge += DeltaTime();
    }
    std::erase_if(appearingRoots, [](const AppearingRoot& entry) {
        // With an animation of 0.2 seconds, a plain window is free at 0.3 seconds, and one that
        // replaces another at about 0.5, 0.3 after coming to rest.
        const bool hasWaited =
            entry.age >= APPEARING_GRACE_SECONDS && (!entry.replaces || entry.restingAge >= APPEARING_GRACE_SECONDS);
        return !entry.root || (!entry.isAnimating && hasWaited);
    });
}

void vx2dUIManager::Awake() {
    // `instance` may already be this one, if Instance() found it before it woke.
    if (!instance || instance == this) {
        instance = this;
        checkForHovers = areHoverEventsTracked;
        if (!GetTransform().Parent()) Scene::KeepAcrossScenes(GetObject());
        return;
    }
    CustomDebug::Log("Discarding unnecessary vx2dUIManager instance.");
    // The surplus manager hands on its camera and mask before it goes, so that this camera still
    // takes touches.
    if (uiCamera) vx2dUICamera::AttachTo(*uiCamera, raycastLayerMask);
    Destroy(*this);
}

void vx2dUIManager::Start() {
    if (uiCamera) {
        CustomDebug::Log(
            "It is no longer necessary to hook up a camera to the vx2dUIManager. You can simply attach a vx2dUICamera "
            "script to the cameras that interact with UI.");
        vx2dUICamera::AttachTo(*uiCamera, raycastLayerMask);
    }
    if (cameras.empty()) {
        CustomDebug::LogError(
            "Unable to find any vx2dUICameras, and no cameras are connected to the vx2dUIManager. You will not be able "
            "to interact with the UI.");
    }
}

void vx2dUIManager::Update() {
    // Runs ahead of the input check, so windows also age while input is locked.
    AgeAppearingRoots();
    OnInputUpdate();
    if (!IsEnabledInputTouches()) return;

    claimTouches = CheckTouches();
    if (Input::Wheel() != 0) OnScrollWheelChange(Input::Wheel());
}

bool vx2dUIManager::CheckTouches() {
    // Leaves before anything is cancelled: presses stay as they are while the debug interface
    // holds a control.
    if (DebugGui::IsHoldingControl()) return false;

    const std::span<const Touch> touches = Input::Touches();
    // Once a finger has been used, hovering stays off; only Awake switches it on.
    if (!touches.empty() && Input::IsPointerAFinger()) checkForHovers = false;
    // Comes first, so that fingers which are gone do not count towards the limit on presses.
    CancelPressesExcept(touches);

    bool isNewPress = false;
    for (const Touch& touch : touches) {
        // Any handler may lock input.
        if (!IsEnabledInputTouches()) break;
        if (touch.phase == TouchPhase::Began) {
            isNewPress |= BeginPress({touch, DeltaTime()});
        } else {
            ContinuePress({touch, DeltaTime()});
        }
    }
    if (checkForHovers && IsEnabledInputTouches()) CheckHover();
    // Raised once a frame, however many fingers landed, and after all touches were handled.
    if (isNewPress) OnAnyPress();
    return isNewPress;
}

bool vx2dUIManager::BeginPress(const vx2dUITouch& touch) {
    const Ref<vx2dUIItem> hit = RaycastForUIItem(touch.position);
    // With single touch a new finger ends the earlier press. If it lands on the same item it takes
    // the press over: no Release, and no second Down while the item is still pressed.
    if (!useMultiTouch && !presses.empty()) {
        const Ref<vx2dUIItem> earlier = std::exchange(presses, {}).front().item;
        if (IsLive(earlier)) earlier->CurrentOverUIItem(hit.Get());
        if (earlier != hit && MayUse(earlier)) earlier->Release();
    }
    // The window still swallows the touch, so nothing behind it is pressed either.
    if (!MayUse(hit) || IsAppearing(*hit) || presses.size() >= MAX_MULTI_TOUCH_COUNT) return false;

    // Recorded before Press, so that handlers of Down find the item in PressedUIItem.
    presses.push_back({touch.fingerId, hit});
    hit->Press(touch);
    return true;
}

void vx2dUIManager::ContinuePress(const vx2dUITouch& touch) {
    const auto press = std::ranges::find(presses, touch.fingerId, &FingerPress::fingerId);
    // A finger that landed on nothing has no entry, so sliding onto an item later does not press
    // it.
    if (press == presses.end() || !MayUse(press->item)) return;

    const Ref<vx2dUIItem> item = press->item;
    const vx2dUIItem* hit = RaycastForUIItem(touch.position);
    const bool isLifted = touch.phase == TouchPhase::Ended;
    // Forgotten first, so that a click handler which locks input does not release the item a second time.
    if (isLifted) presses.erase(press);
    // A moving finger over no item keeps its press, so it may slip off an edge and come back;
    // another item, or a lift outside, ends it.
    if (hit || isLifted) item->CurrentOverUIItem(hit);
    // Updated before the release, so that click handlers read the position of the lift.
    item->UpdateTouch(touch);
    if (isLifted) item->Release();
}

void vx2dUIManager::CancelPressesExcept(std::span<const Touch> touches) {
    const auto isLost = [&](const FingerPress& press) {
        const auto touch = std::ranges::find(touches, press.fingerId, &Touch::fingerId);
        // Presses that MayUse rejects are left in place, which also lets the loop below end: each
        // one it finds is erased.
        return (touch == touches.end() || touch->phase == TouchPhase::Canceled) && MayUse(press.item);
    };
    std::erase_if(presses, [](const FingerPress& press) { return !press.item; });
    // Searched anew each time: the handlers may end other presses.
    for (auto lost = presses.end(); (lost = std::ranges::find_if(presses, isLost)) != presses.end();) {
        const Ref<vx2dUIItem> item = lost->item;
        presses.erase(lost);
        // Over nothing, an item loses its press unless isOverTouchDisabled holds it; once it is
        // lost, Release raises no click.
        item->CurrentOverUIItem(nullptr);
        item->Release();
    }
}

void vx2dUIManager::CheckHover() {
    const Vector2 pointer = Input::PointerPosition();
    // A covered pointer counts as being over nothing, so the item under it is left.
    vx2dUIItem* current = Input::IsCovered(pointer) ? nullptr : RaycastForUIItem(pointer);
    vx2dUIItem* previous = std::exchange(overUIItem, current).Get();
    if (current == previous) return;
    // Out comes before Over. A parent shared by both items ignores the first and, being hovered
    // already, raises nothing on the second.
    if (previous) previous->HoverOut(current);
    if (current) current->HoverOver(previous);
}

#pragma once

#include "engine/scene/Layers.h"
#include "gui/toolkit/vx2dUIItem.h"

class Camera;
class vx2dUICamera;

/// Turns the screen's touches into the presses, releases and clicks of vx2dUIItems. There is one for the whole run.
/// Game code locks input through GUIManager, not here.
class vx2dUIManager final : public Component {
public:
    static constexpr std::size_t MAX_MULTI_TOUCH_COUNT = 5;
    static constexpr float SWIPE_THRESHOLD_PERCENT = 0.05f;
    /// How long, in real seconds, a window that has just come up ignores new presses even when its animation is
    /// quicker: a finger already on its way was aiming at what stood there before.
    static constexpr float APPEARING_GRACE_SECONDS = 0.3f;

    Event<> OnAnyPress;
    /// Every frame, before its touches, also while input is off.
    Event<> OnInputUpdate;
    Event<float> OnScrollWheelChange;

    /// Makes one if the scene has none.
    static Ref<vx2dUIManager> Instance();
    static Ref<vx2dUIManager> Instance__NoCreate() { return instance; }

    static void RegisterCamera(vx2dUICamera& camera);
    static void UnregisterCamera(vx2dUICamera& camera);
    /// The first camera that takes touches on the object's layer.
    static Camera* GetUICameraForControl(const SceneObject& control);
    /// The item on the frontmost collider at that point; a collider without one still blocks.
    static vx2dUIItem* RaycastForUIItem(Vector2 screenPosition);
    /// How many screen pixels a finger must move to be dragging rather than tapping.
    static float SwipeThreshold();
    /// The interface keeps moving while the game is slowed or stopped.
    static float DeltaTime() { return Time::UnscaledDelta(); }

    bool InputEnabled() const { return inputEnabled; }
    /// Switching it off ends the current press.
    void SetInputEnabled(bool value);
    bool LockedForTransition() const { return lockedForTransition; }
    void SetLockedForTransition(bool value) { lockedForTransition = value; }
    void DisableTouchesForScreenTransition() { lockedForTransition = true; }
    bool LockedForPopupAnimations() const { return lockedForPopupAnimations; }
    void SetLockedForPopupAnimations(bool value) { lockedForPopupAnimations = value; }
    bool LockedForPlayAnimation() const { return lockedForPlayAnimation; }
    void SetLockedForPlayAnimation(bool value) { lockedForPlayAnimation = value; }
    /// Input is on and no lock is set.
    bool IsEnabledInputTouches() const;

    bool UseMultiTouch() const { return useMultiTouch; }
    void SetUseMultiTouch(bool value);
    /// Whether an item was newly pressed in the last frame that took input.
    bool ClaimTouches() const { return claimTouches; }
    Camera* UICamera() const { return uiCamera.Get(); }

    /// The one pressed last.
    vx2dUIItem* PressedUIItem() const { return presses.empty() ? nullptr : presses.back().item.Get(); }
    std::vector<vx2dUIItem*> PressedUIItems() const;
    /// Ends the presses of the items inside `item` without a click.
    void OverrideClearAllChildrenPresses(const vx2dUIItem& item);
    /// False when `source` is not the pressed item.
    bool ReplacePressedUIItem(vx2dUIItem& source, vx2dUIItem& target);

    /// The items under `root` take no new press until it has appeared: until EndAppearing, and for at least
    /// APPEARING_GRACE_SECONDS from now. Calling it again starts the wait anew. One that comes up in the place of a
    /// window with buttons that is going, or that went less than APPEARING_GRACE_SECONDS ago, waits that long again
    /// once it has appeared: a finger that lands on it was aiming at the other window's button.
    void BeginAppearing(Transform& root);
    /// The animation is over; the grace period still runs out.
    void EndAppearing(const Transform& root);
    /// The window under `root` is going away, until EndDisappearing.
    void BeginDisappearing(Transform& root);
    void EndDisappearing(const Transform& root);
    /// Whether `item` stands in something that is still appearing.
    bool IsAppearing(const vx2dUIItem& item) const;

    /// While an item is forced, no other can be pressed.
    void ForceUIItem(vx2dUIItem& item) { forcedUIItem = item; }
    void ResetForcedUIItem() { forcedUIItem = nullptr; }
    vx2dUIItem* GetForcedItem() const { return forcedUIItem.Get(); }

private:
    struct FingerPress {
        int fingerId;
        Ref<vx2dUIItem> item;
    };
    struct AppearingRoot {
        Ref<Transform> root;
        bool replaces = false;  ///< A window with buttons was going as this one began to appear.
        float age = 0;          ///< Real seconds, counted on frames so that it follows the frame clock.
        float restingAge = 0;   ///< The same, since the animation ended.
        bool isAnimating = true;
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    bool CheckTouches();
    bool BeginPress(const vx2dUITouch& touch);
    void ContinuePress(const vx2dUITouch& touch);
    /// Ends, without a click, the presses of all fingers but those in `touches` that still count.
    void CancelPressesExcept(std::span<const Touch> touches);
    void CheckHover();
    bool MayUse(const Ref<vx2dUIItem>& item) const { return IsLive(item) && (!forcedUIItem || forcedUIItem == item); }
    void AgeAppearingRoots();

    static inline Ref<vx2dUIManager> instance;
    static inline std::vector<Ref<vx2dUICamera>> cameras;

    Ref<Camera> uiCamera;  ///< Gets a vx2dUICamera with `raycastLayerMask`, if it has none.
    LayerMask raycastLayerMask{0};
    bool inputEnabled = true;
    bool areHoverEventsTracked = true;
    bool useMultiTouch = false;

    bool lockedForTransition = false;
    bool lockedForPopupAnimations = false;
    bool lockedForPlayAnimation = false;
    bool claimTouches = false;
    bool checkForHovers = true;
    std::vector<FingerPress> presses;
    Ref<vx2dUIItem> forcedUIItem;
    Ref<vx2dUIItem> overUIItem;
    std::vector<AppearingRoot> appearingRoots;
    std::vector<Ref<Transform>> disappearingRoots;     ///< Those with buttons.
    float sinceDisappeared = APPEARING_GRACE_SECONDS;  ///< Real seconds since the last of them went, up to the grace.

    COMPONENT(vx2dUIManager, Component, uiCamera, raycastLayerMask, inputEnabled, areHoverEventsTracked, useMultiTouch)
};

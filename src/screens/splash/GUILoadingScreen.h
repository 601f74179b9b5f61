#pragma once

#include "gui/core/GUICovers.h"

class BoxCollider;
class GUIControl;
class SkeletonAnimation;

/// The busy overlay: dims the screen, swallows touches and spins while the store is at work, even with time stopped.
///
/// A store may answer before the overlay is up. The latest request then decides what stays, and both callbacks run.
class GUILoadingScreen final : public GUIBusyCover {
public:
    /// Blocks at once; `callback` runs when the fade has ended.
    void Show(Callback<> callback) override;
    /// Blocks until the fade has ended; then `callback` runs.
    void Hide(Callback<> callback) override;

private:
    void Awake() override;
    void Update() override;
    void SetSpinning(bool isSpinning);

    Ref<SkeletonAnimation> loadingAnimation;  ///< Optional. Advanced from here, so it must not advance itself.
    Ref<GUIControl> fadeControl;
    Ref<BoxCollider> touchBlocker;
    int latestRequest = 0;

    COMPONENT(GUILoadingScreen, GUIBusyCover, loadingAnimation, fadeControl, touchBlocker)
};

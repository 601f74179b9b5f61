#pragma once

#include "engine/scene/Scene.h"

class GUIControl;
class TweenScale;

/// The curtain behind which screens and levels change. It holds the input lock from the moment it starts to close until
/// it is fully open again.
class GUISwitchScreen final : public Component {
public:
    /// Calls back at once when it is closed already, or still closing.
    void CloseAnimation(Callback<> callback);
    void OpenAnimation(Callback<> callback);
    void CloseAnimationImmediately(const Callback<>& callback);
    void OpenAnimationImmediately(const Callback<>& callback);
    void Close(Callback<> callback, bool immediately);
    void Open(Callback<> callback, bool immediately);

    bool IsClosing() const { return isClosing; }
    void SetClosing(bool value);

private:
    void Awake() override;
    void Start() override;

    Ref<GUIControl> swicthAnimation;  ///< Shown is closed.
    Ref<TweenScale> pawScaleTweener;
    bool isClosing = false;

    COMPONENT(GUISwitchScreen, Component, swicthAnimation, pawScaleTweener)
};

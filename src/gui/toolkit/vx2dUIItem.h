#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"

/// A finger as the interface sees it. The position is in screen pixels.
struct vx2dUITouch : Touch {
    float deltaTime = 0;
};

enum class UISoundType {
    None = 1,
    Button,
    OkButton,
    CancelButton,
    ForwardButton,
    BackButton,
    MenuButton,
    PlayButton,
    PauseButton,
    SkipButton,
};
ENUM(UISoundType, None, Button, OkButton, CancelButton, ForwardButton, BackButton, MenuButton, PlayButton, PauseButton,
     SkipButton)

/// Anything that can be touched: it needs a BoxCollider on the same object. A disabled item takes no press, but still
/// hides what lies behind it.
///
/// A press raises Down. Lifting the finger on the item raises Up, Click and Release; leaving it raises only Up, and
/// Release at the lift.
class vx2dUIItem : public Component {
public:
    static inline Event<UISoundType> OnStaticClick;

    Event<> OnDown, OnUp, OnClick, OnRelease, OnHoverOver, OnHoverOut;
    Event<vx2dUIItem&> OnDownUIItem, OnUpUIItem, OnClickUIItem, OnReleaseUIItem, OnHoverOverUIItem, OnHoverOutUIItem;

    bool IsPressed() const { return isPressed; }
    /// The touch that last pressed or moved it.
    const vx2dUITouch& GetTouch() const { return touch; }

    /// The item, such as a list, that shares this one's touches.
    vx2dUIItem* ParentUIItem() const { return parentUIItem.Get(); }
    void ManuallySetParent(vx2dUIItem* item) { parentUIItem = item; }
    void RemoveParent() { parentUIItem = nullptr; }
    bool CheckIsUIItemChildOfMe(const vx2dUIItem* item) const;

    /// False when it is pressed already.
    virtual bool Press(const vx2dUITouch& newTouch);
    virtual void UpdateTouch(const vx2dUITouch& newTouch);
    /// Ends the press, of the parent items too, with a click.
    void Release();
    /// Ends the press without a click.
    void Exit();
    /// Exits this item and its parents, as far as the finger, now on `over`, has left them.
    void CurrentOverUIItem(const vx2dUIItem* over);
    void HoverOver(const vx2dUIItem* previous);
    void HoverOut(const vx2dUIItem* current);
    /// Raises all the events of a click, without a press.
    void SimulateClick();

protected:
    void Awake() override;
    void Start() override;

private:
    bool Press(const vx2dUITouch& newTouch, bool isFromChild);
    void FindParent();
    void RaiseDown();
    void RaiseUp();
    void RaiseClick();
    void RaiseRelease();
    void Send(const std::string& message);

    UISoundType soundType = UISoundType::Button;
    Ref<SceneObject> sendMessageTarget;
    std::string SendMessageOnDownMethodName;
    std::string SendMessageOnUpMethodName;
    std::string SendMessageOnClickMethodName;
    std::string SendMessageOnReleaseMethodName;
    bool isChildOfAnotherUIItem = false;     ///< Passes its touches on to the nearest item above it.
    bool registerPressFromChildren = false;  ///< Is pressed along with such a child.
    bool isHoverEnabled = false;
    bool isOverTouchDisabled = false;  ///< Stays pressed when the finger leaves it.

    bool isPressed = false;
    bool isHoverOver = false;
    vx2dUITouch touch;
    Ref<vx2dUIItem> parentUIItem;

    COMPONENT(vx2dUIItem, Component, soundType, sendMessageTarget, SendMessageOnDownMethodName,
              SendMessageOnUpMethodName, SendMessageOnClickMethodName, SendMessageOnReleaseMethodName,
              isChildOfAnotherUIItem, registerPressFromChildren, isHoverEnabled, isOverTouchDisabled)
};

/*
 * Keeps the pressed and hovered state of one touchable item and raises its events, first to
 * listeners and then as a message to the target object. vx2dUIManager drives it with Press,
 * UpdateTouch, CurrentOverUIItem and Release, and these climb the chain of parent items, so that a
 * list can follow a finger that landed on one of its rows.
 */
#include "gui/toolkit/vx2dUIItem.h"

#include "frame/app/CustomDebug.h"
#include "gui/toolkit/vx2dUIManager.h"

REGISTER(vx2dUIItem)

bool vx2dUIItem::CheckIsUIItemChildOfMe(const vx2dUIItem* item) const {
    while (item && item->ParentUIItem() != this) item = item->ParentUIItem();
    // The search starts above `item`, so an item is not its own child; null gives false.
    return item != nullptr;
}

bool vx2dUIItem::Press(const vx2dUITouch& newTouch) {
    return Press(newTouch, false);
}

bool vx2dUIItem::Press(const vx2dUITouch& newTouch, bool isFromChild) {
    if (isPressed) return false;

    // Stored before the events, so that their handlers can read it, and even if this item does not
    // become pressed.
    touch = newTouch;
    if ((!isFromChild || registerPressFromChildren) && IsEnabled()) {
        isPressed = true;
        RaiseDown();
    }
    // Calls the private overload, so a parent's override of the public Press does not run.
    if (parentUIItem) parentUIItem->Press(newTouch, true);
    return true;
}

void vx2dUIItem::UpdateTouch(const vx2dUITouch& newTouch) {
    touch = newTouch;
    if (parentUIItem) parentUIItem->UpdateTouch(newTouch);
}

void vx2dUIItem::Release() {
    // Cleared before the handlers run, so a nested Release raises no second click. After an Exit,
    // just Release is raised.
    if (std::exchange(isPressed, false)) {
        RaiseUp();
        RaiseClick();
    }
    RaiseRelease();
    if (parentUIItem) parentUIItem->Release();
}

void vx2dUIItem::Exit() {
    if (std::exchange(isPressed, false)) RaiseUp();
}

void vx2dUIItem::CurrentOverUIItem(const vx2dUIItem* over) {
    if (over == this) return;
    if (isPressed) {
        // A finger on a child is still inside this item, and so inside its parents too; none of
        // them is exited.
        if (isOverTouchDisabled || CheckIsUIItemChildOfMe(over)) return;
        Exit();
    }
    if (parentUIItem) parentUIItem->CurrentOverUIItem(over);
}

void vx2dUIItem::HoverOver(const vx2dUIItem* previous) {
    if (isHoverEnabled && !std::exchange(isHoverOver, true)) {
        OnHoverOver();
        OnHoverOverUIItem(*this);
    }
    if (parentUIItem) parentUIItem->HoverOver(previous);
}

void vx2dUIItem::HoverOut(const vx2dUIItem* current) {
    // Moving from one row to another leaves the first row, but the list around both stays hovered
    // and raises nothing.
    if (current == this || CheckIsUIItemChildOfMe(current)) return;
    if (std::exchange(isHoverOver, false)) {
        OnHoverOut();
        OnHoverOutUIItem(*this);
    }
    if (parentUIItem) parentUIItem->HoverOut(current);
}

void vx2dUIItem::SimulateClick() {
    RaiseDown();
    RaiseUp();
    RaiseClick();
    RaiseRelease();
}

void vx2dUIItem::Awake() {
    FindParent();
}

void vx2dUIItem::Start() {
    if (!vx2dUIManager::Instance()) {
        CustomDebug::LogError(
            "Unable to find vx2dUIManager. Please create a vx2dUIManager in the scene before proceeding.");
    }
    // The rows of a list are often put under it only after they woke.
    if (!parentUIItem) FindParent();
}

void vx2dUIItem::FindParent() {
    const Transform* parent = GetTransform().Parent();
    // Starts at the parent, so that the item cannot find itself.
    if (isChildOfAnotherUIItem && parent) parentUIItem = parent->GetObject().GetComponentInParent<vx2dUIItem>();
}

void vx2dUIItem::RaiseDown() {
    OnDown();
    OnDownUIItem(*this);
    Send(SendMessageOnDownMethodName);
}

void vx2dUIItem::RaiseUp() {
    OnUp();
    OnUpUIItem(*this);
    Send(SendMessageOnUpMethodName);
}

void vx2dUIItem::RaiseClick() {
    OnClick();
    OnStaticClick(soundType);
    OnClickUIItem(*this);
    Send(SendMessageOnClickMethodName);
}

void vx2dUIItem::RaiseRelease() {
    OnRelease();
    OnReleaseUIItem(*this);
    Send(SendMessageOnReleaseMethodName);
}

void vx2dUIItem::Send(const std::string& message) {
    if (sendMessageTarget && !message.empty()) sendMessageTarget->SendMessage(message, this);
}

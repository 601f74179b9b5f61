/*
 * Keeps the switch of the developers' overlay and raises the drawing event while it is on. Asking
 * for the event creates the component that drives both.
 */
#include "frame/app/CustomGUI.h"

#include "engine/input/Input.h"
#include "frame/app/CustomDebug.h"

REGISTER(CustomGUI)

Event<>& CustomGUI::OnDebugGUI() {
    Instance();
    return onDebugGUI;
}

bool CustomGUI::NeedShowDebugGUI() {
    return CustomDebug::Enable() && needShowDebugGUI;
}

void CustomGUI::Update() {
    if (CustomDebug::Enable() && Input::WasPressed(Key::RightMouseButton)) needShowDebugGUI = !needShowDebugGUI;
}

void CustomGUI::OnGUI() {
    if (NeedShowDebugGUI()) onDebugGUI();
}

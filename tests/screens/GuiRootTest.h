#pragma once

#include "engine/scene/Templates.h"
#include "gui/core/GUIManager.h"
#include "gui/toolkit/vx2dUIManager.h"
#include "support/SceneTest.h"

/// The game's own GUI root, without the game.
class GuiRootTest : public SceneTest {
protected:
    static bool IsInputLocked() { return !vx2dUIManager::Instance()->IsEnabledInputTouches(); }

    SceneObject& root = Instantiate(*Templates::Load("managers/GUIManager"));
};

#pragma once

#include "engine/scene/Scene.h"

enum class StoryType;

/// What the game lays over the whole interface while the store is at work. The GUIManager shows it through
/// `ShowLoadingScreen` and `HideLoadingScreen` and knows no more of it: the game's own overlay derives from this.
class GUIBusyCover : public Component {
public:
    /// Blocks at once; `callback` runs when it is up.
    virtual void Show(Callback<> callback) = 0;
    /// `callback` runs when it is gone.
    virtual void Hide(Callback<> callback) = 0;

    COMPONENT(GUIBusyCover, Component)
};

/// What tells the game's stories over the whole interface (`GUIManager::PresentSlideShow`). The interface passes the
/// story on and knows nothing of it.
class GUIStoryCover : public Component {
public:
    virtual void Present(StoryType storyType, Callback<> completion) = 0;

    COMPONENT(GUIStoryCover, Component)
};

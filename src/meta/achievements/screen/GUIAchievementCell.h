#pragma once

#include "engine/scene/Scene.h"

class GUILayouter;
class MicroAchievement;
class vx2dSprite;
class vx2dTextMesh;

/// One achievement's row: in colour with the times that it was reached, or grey with a lock.
class GUIAchievementCell final : public Component {
public:
    void Initialize(const MicroAchievement& achievement);
    /// A row is made for one showing, so nothing brings the colours back.
    void SwithAchievementAvailability(bool isOpened);

    GUILayouter& RootLayouter() const { return *rootLayouter; }

private:
    Ref<GUILayouter> rootLayouter;
    Ref<vx2dSprite> icon;
    Ref<vx2dSprite> frameSprite;
    Ref<vx2dTextMesh> descriptionLabel;
    Ref<vx2dTextMesh> nameLabel;
    Ref<vx2dTextMesh> counterLabel;
    Ref<SceneObject> counterLayouter;
    Ref<SceneObject> counterLayouterLocked;
    Color enableColor;
    Color disableColor;
    Color shaderColor;  ///< Tints the greyed icon.

    COMPONENT(GUIAchievementCell, Component, rootLayouter, icon, frameSprite, descriptionLabel, nameLabel, counterLabel,
              counterLayouter, counterLayouterLocked, enableColor, disableColor, shaderColor)
};

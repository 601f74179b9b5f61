#pragma once

#include "engine/scene/Scene.h"

class GUILayouter;
class vx2dTextMesh;
struct GUISkinDescription;

/// One row of a skin's description: a percentage and what it is for.
class GUIDescriptionCell final : public Component {
public:
    void Initialize(const GUISkinDescription& skinDescription);
    const Ref<GUILayouter>& RootLayouter() const { return rootLayouter; }

private:
    Ref<GUILayouter> rootLayouter;
    Ref<vx2dTextMesh> percentLabel;
    Ref<vx2dTextMesh> descriptionLabel;

    COMPONENT(GUIDescriptionCell, Component, rootLayouter, percentLabel, descriptionLabel)
};

#pragma once

#include "engine/scene/Scene.h"

/// For a component that wants to carry its changes over when an editor replaces the template that it came from.
class INestedTemplate {
public:
    virtual ~INestedTemplate() = default;
    virtual void OverrideTemplate(SceneObject& oldTemplate) = 0;
};

/// Marks, for an editor, an object that is a template inside another.
class NestedTemplate final : public Component {
public:
    /// For the editor to call when it adds or resets the component.
    void GenerateNewGUID();

    std::string templateGuid;

    COMPONENT(NestedTemplate, Component, templateGuid)
};

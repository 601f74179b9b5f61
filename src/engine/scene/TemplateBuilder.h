#pragma once

#include "engine/scene/Scene.h"

/// Turns an expanded description into a template: first all objects and components, then their fields, so that a field
/// can refer to any of them. The description must outlive the builder.
class TemplateBuilder {
public:
    explicit TemplateBuilder(const Node& description) : root(Build(description, nullptr)) {}

    SceneObject& Root() const { return root; }
    void ReadFields();

private:
    struct Unread {
        Component* component;
        const Node* fields;
    };

    SceneObject& Build(const Node& description, Transform* parent);

    std::vector<Unread> unread;
    SceneObject& root;
};

/*
 * Allocates a tree of objects depth first and attaches their components without filling them in.
 * Build runs while the builder is constructed and leaves each component with its data node in
 * `unread`, which is therefore declared before `root`. ReadFields works through that list later,
 * once the caller has listed the root.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/core/Text.h"
#include "engine/scene/Layers.h"

void TemplateBuilder::ReadFields() {
    for (const auto& [component, fields] : unread)
        Type::Of(*component).Read(*fields, *component, &component->GetObject());
    // A second loop, so that each component finishes with the fields of all the others already
    // set.
    for (const auto& [component, fields] : unread) FinishLoading(*component, fields->origin);
}

SceneObject& TemplateBuilder::Build(const Node& description, Transform* parent) {
    SceneObject& object = Scene::Allocate(description.key, parent);
    object.isTemplate = true;
    object.origin = description.origin;
    if (parent) object.layer = parent->GetObject().layer;

    Transform& transform = object.GetTransform();
    for (const Node& item : description.items) {
        if (item.key == "name") {
            object.name = item.AsText();
        } else if (item.key == "active") {
            object.isActiveSelf = item.AsBool();
        } else if (item.key == "layer") {
            object.layer = ReadLayer(item);
        } else if (item.key == "position") {
            ReadValue(item, transform.localPosition);
        } else if (item.key == "rotation") {
            ReadValue(item, transform.localRotation);
        } else if (item.key == "scale") {
            ReadValue(item, transform.localScale);
            // Depth is draw order: an even scale must not squeeze it.
            if (item.IsScalar()) transform.localScale.z = 1;
        } else if (item.key != "children") {
            // 'Light#2' looks up Light, so one object can hold several of a class under distinct
            // keys.
            const Type* type = Type::Find(Split(item.key, '#')[0]);
            std::unique_ptr<Component> component = type ? type->Create<Component>() : nullptr;
            if (!component) item.Fail("unknown component '{}'", item.key);
            unread.push_back({&object.Attach(std::move(component), type->Ticks()), &item});
        }
    }
    // Left until the object's own items are done: a child starts with its parent's layer, which
    // may be written after `children`.
    if (const Node* children = description.Find("children")) {
        for (const Node& child : children->items) Build(child, &transform);
    }
    return object;
}

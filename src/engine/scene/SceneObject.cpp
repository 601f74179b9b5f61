/*
 * Keeps an object's components and active flags, and walks the tree for look-ups. The typed
 * look-ups all go through Visit, which ends as soon as the visitor answers true. A change of
 * activity first updates the flags of the subtree and then synchronizes the components concerned.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

SceneObject::SceneObject(std::string initialName) : name(std::move(initialName)) {
    transform = &static_cast<Transform&>(Attach(std::make_unique<Transform>(), 0));
}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool value) {
    if (std::exchange(isActiveSelf, value) != value) RefreshActivity();
}

void SceneObject::SendMessage(std::string_view message, Object* argument) {
    for (Component* component : GetComponents<Component>()) {
        if (component->stage == Component::Stage::Asleep || component->IsDestroyed()) continue;
        Guarded([&] { component->OnMessage(message, argument); });
    }
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    // Goes level by level: with children A and B, the queue holds A, B and then A's children, so
    // the nearest match comes first.
    std::vector<Transform*> queue = transform->Children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Transform& next = *queue[i];
        if (next.GetObject().name == descendantName) return &next.GetObject();
        queue.insert(queue.end(), next.children.begin(), next.children.end());
    }
    return nullptr;
}

bool SceneObject::Visit(Scope scope, Search search, const Visitor& visitor) const {
    if (std::ranges::any_of(components, [&](const auto& component) { return visitor(*component); })) return true;
    if (scope == Scope::Ancestors) {
        return transform->Parent() && transform->Parent()->GetObject().Visit(scope, search, visitor);
    }
    // An inactive child hides its whole branch from an active-only search. The object where the
    // search starts is not tested.
    return scope == Scope::Descendants && std::ranges::any_of(transform->children, [&](const Transform* child) {
               const SceneObject& object = child->GetObject();
               return (object.isActiveSelf || search == Search::All) && object.Visit(scope, search, visitor);
           });
}

Component& SceneObject::AddComponent(const Type& type) {
    std::unique_ptr<Component> component = type.Create<Component>();
    if (!component) throw std::runtime_error(fmt::format("{} is no component", type.Name()));
    Component& added = Attach(std::move(component), type.Ticks());
    added.Synchronize();
    return added;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, unsigned ticks) {
    component->object = this;
    component->ticks = ticks;
    Component& attached = *components.emplace_back(std::move(component));
    // Doom has already gone through a destroyed object's components, so a late one is doomed here.
    if (IsDestroyed()) Destroy(attached);
    return attached;
}

void SceneObject::RefreshActivity() {
    // Hooks wait until all flags are right, and may destroy components further down the list,
    // hence the Refs.
    std::vector<Ref<Component>> changed;
    PropagateActivity(changed);
    for (const Ref<Component>& component : changed) {
        if (component) component->Synchronize();
    }
}

void SceneObject::PropagateActivity(std::vector<Ref<Component>>& changed) {
    const Transform* parent = transform->Parent();
    const bool isActive = isActiveSelf && !isTemplate && (!parent || parent->GetObject().isActiveInHierarchy);
    // An unchanged flag means that nothing below changes either. Setting a child active under an
    // inactive parent ends here, with no hooks run.
    if (std::exchange(isActiveInHierarchy, isActive) == isActive) return;
    // Children come first, so the hooks run from the deepest objects upwards.
    for (Transform* child : transform->children) child->GetObject().PropagateActivity(changed);
    // Leaves out the transform, which the constructor attaches first.
    for (const auto& component : std::span(components).subspan(1)) changed.emplace_back(*component);
}

/*
 * Owns the scene objects and takes them from creation through waking to destruction. Instantiate
 * copies a tree while it sleeps, relinks its references, hangs it below its parent and only then
 * activates it. Destruction has stages: Doom marks and disables, Bury runs the destroy hooks and
 * takes things out of the tree, and FreeDestroyed at last releases the memory. LoadPending swaps
 * scenes by the same steps.
 */
#include "engine/scene/Scene.h"

#include <map>

#include "engine/scene/Templates.h"

namespace {

struct TimedDestruction {
    Ref<SceneObject> object;
    double time;
};

std::map<int, std::unique_ptr<SceneObject>> objects;  ///< By instance id, which is by age.
std::vector<Ref<Object>> doomed;
std::vector<TimedDestruction> timedDestructions;
/// Buried, but kept to the end of the frame: one of their methods may still be running.
std::vector<std::unique_ptr<Object>> graveyard;
std::optional<std::string> pendingScene;
bool hasLoadedAScene = false;

/// The object and all below it, parents first.
std::vector<SceneObject*> Subtree(const SceneObject& root) {
    std::vector<SceneObject*> subtree;
    for (const Transform* transform : root.GetComponentsInChildren<Transform>(Search::All)) {
        subtree.push_back(&transform->GetObject());
    }
    return subtree;
}

void RefuseTemplate(const SceneObject& object) {
    if (object.IsTemplate())
        throw std::logic_error(fmt::format("The template '{}' cannot be destroyed", object.Name()));
}

}  // namespace

SceneObject& Scene::Create(std::string name, Transform* parent) {
    return Activate(Allocate(std::move(name), parent));
}

SceneObject* Scene::Find(std::string_view name) {
    for (const auto& [id, object] : objects) {
        if (object->isActiveInHierarchy && object->name == name) return object.get();
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::Roots() {
    std::vector<SceneObject*> roots;
    for (const auto& [id, object] : objects) {
        if (!object->isTemplate && !object->transform->parent) roots.push_back(object.get());
    }
    return roots;
}

void Scene::Load(std::string name) {
    // Only notes the name, so of several calls before the swap the last one wins.
    pendingScene = std::move(name);
}

void Scene::Clear() {
    // The hooks of what goes may make new objects.
    for (auto roots = Roots(); !roots.empty(); roots = Roots()) {
        Doom(roots);
        FreeDestroyed();
    }
}

SceneObject& Scene::Allocate(std::string name, Transform* parent) {
    auto owned = std::make_unique<SceneObject>(std::move(name));
    SceneObject& object = *owned;
    // The newest id is the highest, so the end is its place. Find and Roots get their oldest-first
    // order from this map.
    objects.emplace_hint(objects.end(), object.InstanceId(), std::move(owned));
    object.transform->Link(parent);
    return object;
}

SceneObject& Scene::Copy(const SceneObject& original, Transform* parent) {
    Counterparts counterparts;
    // Built without a parent and linked last, so that an object can be copied to a place below
    // itself without the walk over its children meeting the copy.
    SceneObject& copy = CopyStructure(original, nullptr, counterparts);
    // A reference may lead to a part that is copied later, so relinking waits until the
    // counterparts of the whole tree are known.
    for (Component* component : copy.GetComponentsInChildren<Component>(Search::All)) {
        Type::Of(*component).Relink(*component, counterparts);
    }
    copy.transform->Link(parent);
    return copy;
}

SceneObject& Scene::CopyStructure(const SceneObject& original, Transform* parent, Counterparts& counterparts) {
    SceneObject& copy = Allocate(original.name, parent);
    copy.origin = original.origin;
    copy.layer = original.layer;
    copy.isActiveSelf = original.isActiveSelf;
    counterparts[&original] = &copy;
    for (const auto& component : original.components) {
        const Type& type = Type::Of(*component);
        // The SceneObject constructor has already made the copy's transform, so that one is filled
        // in, not attached again. The others follow in the original's order; the Instantiate that
        // takes a component finds its twin by this index.
        Component& twin = component.get() == original.transform ? *copy.transform
                                                                : copy.Attach(type.Create<Component>(), type.Ticks());
        type.Copy(*component, twin);
        counterparts[component.get()] = &twin;
    }
    for (const Transform* child : original.transform->children) {
        CopyStructure(child->GetObject(), copy.transform, counterparts);
    }
    return copy;
}

SceneObject& Scene::Activate(SceneObject& object) {
    const Transform* parent = object.transform->parent;
    // Doom marked the parent's subtree before this object was in it, so the object has to be
    // doomed by itself.
    if (parent && parent->IsDestroyed()) Destroy(object);
    object.RefreshActivity();
    return object;
}

void Scene::Doom(std::span<SceneObject* const> roots) {
    std::vector<Ref<Component>> components;
    for (const SceneObject* root : roots) {
        for (SceneObject* object : Subtree(*root)) {
            // Skips an object that is already doomed, but Subtree still lists its descendants, so
            // a child that was added since is caught.
            if (std::exchange(object->isDestroyed, true)) continue;
            for (const auto& component : object->components) {
                if (!std::exchange(component->isDestroyed, true)) components.emplace_back(*component);
            }
            doomed.emplace_back(object);
        }
    }
    // The hooks run once everything is marked, so each of them sees the whole tree as destroyed.
    // They may bury some of these components through DestroyImmediate, hence the Refs.
    for (const Ref<Component>& component : components) {
        if (component) component->Synchronize();
    }
}

void Scene::Doom(Component& component) {
    if (&component == &component.GetTransform()) throw std::logic_error("Destroy the object, not its transform");
    if (std::exchange(component.isDestroyed, true)) return;
    doomed.emplace_back(component);
    component.Synchronize();
}

// Works in two passes: all destroy hooks run while the dead are still linked to each other, and
// only then is the tree taken apart.
void Scene::Bury(std::span<const Ref<Object>> dead) {
    for (const Ref<Object>& entry : dead) {
        std::vector<Component*> components;
        if (auto* object = dynamic_cast<SceneObject*>(entry.Get())) components = object->GetComponents<Component>();
        if (auto* component = dynamic_cast<Component*>(entry.Get())) components = {component};
        for (Component* component : components) {
            // A disable hook may bury at once what was still waiting for its own.
            component->Synchronize();
            // A component destroyed just before its object comes up twice, by its own entry and by
            // the object's. Setting the stage to Asleep the first time keeps OnDestroy from
            // running again.
            const bool hasWoken = std::exchange(component->stage, Component::Stage::Asleep) != Component::Stage::Asleep;
            if (hasWoken) Guarded([&] { component->OnDestroy(); });
        }
    }
    for (const Ref<Object>& entry : dead) {
        if (auto* object = dynamic_cast<SceneObject*>(entry.Get())) {
            // What a hook has made below it meanwhile is doomed too, and follows as a root.
            for (Transform* child : object->transform->Children()) child->Link(nullptr);
            object->transform->Link(nullptr);
            // Empties the Refs to these components, so a later entry in `dead` for one of them is
            // passed over.
            for (const auto& component : object->components) component->handle.Release();
            graveyard.push_back(std::move(objects.extract(object->InstanceId()).mapped()));
        } else if (auto* component = dynamic_cast<Component*>(entry.Get())) {
            auto& siblings = component->object->components;
            const auto owner = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            graveyard.push_back(std::move(*owner));
            siblings.erase(owner);
        }
        if (entry) entry->handle.Release();
    }
}

void Scene::LoadPending() {
    // Emptied before any hook runs, so a Load called during the swap is kept for the next one.
    const std::optional<std::string> name = std::exchange(pendingScene, std::nullopt);
    if (!name) return;
    if (!std::exchange(hasLoadedAScene, true)) OnBeforeFirstScene();
    // Looked up before the old scene is touched, so an unknown name throws with that scene still
    // whole.
    const SceneObject* scene = Templates::Load("scenes/" + *name);
    if (!scene) throw std::runtime_error(fmt::format("There is no scene '{}'", *name));

    std::vector<SceneObject*> leaving = Roots();
    std::erase_if(leaving, std::mem_fn(&SceneObject::isKeptAcrossScenes));
    Doom(leaving);
    // The old scene's destroy hooks finish here, before the first object of the new one wakes.
    FreeDestroyed();
    Instantiate(*scene);
    OnSceneLoad(*name);
}

void Scene::FreeDestroyed() {
    // Taken out whole, because hooks run by Destroy may add entries meanwhile. Those not yet due
    // go back: a delay of 2 asked for at time 10 is put back until the time reaches 12. An object
    // that has gone already is dropped.
    for (const TimedDestruction& entry : std::exchange(timedDestructions, {})) {
        if (!entry.object) continue;
        if (Time::Now() < entry.time) {
            timedDestructions.push_back(entry);
        } else {
            Destroy(*entry.object);
        }
    }
    // Destroy hooks may doom more, so this repeats until a round adds nothing.
    do {
        // First, because a routine's locals may still touch its owner as they go.
        RunningRoutine::SweepStopped();
        Bury(std::exchange(doomed, {}));
    } while (!doomed.empty());
    graveyard.clear();
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    return Scene::Activate(Scene::Copy(original, parent));
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    SceneObject& copy = Scene::Copy(original, parent);
    // Placed while still asleep, so the first hooks already find the copy where it belongs.
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    return Scene::Activate(copy);
}

void Destroy(SceneObject& object) {
    RefuseTemplate(object);
    Scene::Doom(std::array{&object});
}

void Destroy(Component& component) {
    RefuseTemplate(component.GetObject());
    Scene::Doom(component);
}

void Destroy(SceneObject& object, float delay) {
    timedDestructions.push_back({object, Time::Now() + delay});
}

void DestroyImmediate(SceneObject& object) {
    Destroy(object);
    // Listed after Destroy, so that what the disable hooks have made below the object is buried
    // with it. The entries that Destroy left in `doomed` turn empty, and the next Bury skips them.
    const std::vector<SceneObject*> subtree = Subtree(object);
    Scene::Bury(std::vector<Ref<Object>>(subtree.begin(), subtree.end()));
}

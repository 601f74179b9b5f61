#pragma once

/// The header that game code includes: the scene, and with it components, transforms, events, routines and time.

#include "engine/scene/Transform.h"

/// Owns every scene object; everyone else refers.
class Scene {
public:
    /// Raised once, before the first scene is loaded.
    static inline Event<> OnBeforeFirstScene;
    /// Raised with a scene's name once it has woken, before it starts.
    static inline Event<const std::string&> OnSceneLoad;

    /// An empty, active object at its parent's origin.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    /// The oldest active object of that name.
    static SceneObject* Find(std::string_view name);
    /// The objects without a parent, oldest first, templates left out.
    static std::vector<SceneObject*> Roots();
    /// A walk of the whole scene: not for every frame. See Registry.
    template <class T>
    static std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        for (const SceneObject* root : Roots()) {
            if (!root->IsActiveSelf() && search != Search::All) continue;
            std::ranges::copy(root->GetComponentsInChildren<T>(search), std::back_inserter(found));
        }
        return found;
    }

    /// At the start of the next frame, replaces the scene by a copy of the template "scenes/" + name.
    static void Load(std::string name);
    /// Lets a root object, and all below it, survive Load.
    static void KeepAcrossScenes(SceneObject& root) { root.isKeptAcrossScenes = true; }
    /// Disables everything, then destroys everything but the templates.
    static void Clear();

private:
    friend class FrameLoop;
    friend class TemplateBuilder;
    friend SceneObject& Instantiate(const SceneObject&, Vector3, Quaternion, Transform*);
    friend SceneObject& Instantiate(const SceneObject&, Transform*);
    friend void Destroy(SceneObject&);
    friend void Destroy(Component&);
    friend void DestroyImmediate(SceneObject&);

    /// The new object is in the tree, but asleep until Activate.
    static SceneObject& Allocate(std::string name, Transform* parent);
    static SceneObject& Copy(const SceneObject& original, Transform* parent);
    static SceneObject& CopyStructure(const SceneObject& original, Transform* parent, Counterparts& counterparts);
    static SceneObject& Activate(SceneObject& object);

    static void Doom(std::span<SceneObject* const> roots);
    static void Doom(Component& component);
    /// Runs the destroy hooks, then takes the objects and components out of the tree and turns their handles stale.
    static void Bury(std::span<const Ref<Object>> dead);
    static void LoadPending();
    static void FreeDestroyed();
};

/// A deep copy, which keeps the original's name and local placement and wakes inside the call. References into the
/// copied tree lead into the copy; all others are shared.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
/// The same at a place in the world.
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);

/// Copies the component's object, and gives the copy's matching component.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, Placement... placement) {
    const auto siblings = original.GetObject().Components();
    const auto index = std::ranges::find(siblings, &original, &std::unique_ptr<Component>::get) - siblings.begin();
    return static_cast<T&>(*Instantiate(original.GetObject(), placement...).Components()[index]);
}

/// Runs the disable hooks at once, and ends all callbacks for the object and all below it. They can still be found and
/// called until the frame ends; then their destroy hooks run and every Ref to them turns empty. Twice is harmless.
void Destroy(SceneObject& object);
/// The same for one component only.
void Destroy(Component& component);
/// After `delay` seconds of scaled time.
void Destroy(SceneObject& object, float delay);
/// Does not wait for the end of the frame.
void DestroyImmediate(SceneObject& object);

#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class Component;
class Transform;
class Type;

/// Whether a look-up also enters inactive objects.
enum class Search { ActiveOnly, All };

/// A named node of the scene, or of a template, with its components. Made by Scene::Create and Instantiate.
///
/// Look-ups take a class, a base class or an interface, and go in component order. What they return is good for the
/// current call; keep it in a Ref.
class SceneObject final : public Object {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    Transform& GetTransform() const { return *transform; }
    /// Templates never wake and never count as active.
    bool IsTemplate() const { return isTemplate; }
    /// Where the object, or its template, is written in the data.
    Origin GetOrigin() const { return origin; }

    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool value);

    /// Wakes and enables it inside the call.
    template <class T>
    T& AddComponent();
    /// The same for a class known only at run time. Throws if it is no component.
    Component& AddComponent(const Type& type);
    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }
    /// Calls OnMessage on every component that has woken.
    void SendMessage(std::string_view message, Object* argument = nullptr);

    template <class T>
    T* GetComponent() const {
        return First<T>(Scope::Self, Search::All);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return All<T>(Scope::Self, Search::All);
    }
    /// This object, then its ancestors, active or not.
    template <class T>
    T* GetComponentInParent() const {
        return First<T>(Scope::Ancestors, Search::All);
    }
    /// This object, then its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return First<T>(Scope::Descendants, search);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return All<T>(Scope::Descendants, search);
    }
    /// The descendant of that name that is fewest steps away, active or not.
    SceneObject* FindDescendant(std::string_view descendantName) const;

private:
    friend class Scene;
    friend class TemplateBuilder;
    friend class Transform;

    enum class Scope { Self, Ancestors, Descendants };
    /// Answers true to end the walk.
    using Visitor = std::function<bool(Component&)>;

    template <class T>
    T* First(Scope scope, Search search) const {
        T* found = nullptr;
        Visit(scope, search, [&](auto& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<T*> All(Scope scope, Search search) const {
        std::vector<T*> found;
        Visit(scope, search, [&](auto& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
            return false;
        });
        return found;
    }
    bool Visit(Scope scope, Search search, const Visitor& visitor) const;

    Component& Attach(std::unique_ptr<Component> component, unsigned ticks);
    /// Brings the active flags of the subtree up to date, then runs the hooks of what changed.
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Component>>& changed);

    std::string name;
    std::vector<std::unique_ptr<Component>> components;
    Transform* transform = nullptr;
    Origin origin;
    int layer = 0;
    bool isTemplate = false;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isKeptAcrossScenes = false;
};

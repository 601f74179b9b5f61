#pragma once

#include <vector>

/// The live instances of one class, oldest first, for those who would otherwise search the scene every frame.
/// A class adds and removes itself, usually in OnEnable and OnDisable.
template <class T>
class Registry {
public:
    static void Add(T& instance) { instances.push_back(&instance); }
    static void Remove(T& instance) { std::erase(instances, &instance); }
    /// Walk a copy if the walk may add or remove.
    static const std::vector<T*>& All() { return instances; }

private:
    static inline std::vector<T*> instances;
};

#pragma once

#include "engine/scene/Component.h"
#include "frame/app/CustomDebug.h"

/// The base of a settings asset: the one instance of T, read on first use from data/settings/<T's name>.yaml.
/// T lists its fields with `FIELDS(T, Object, ...)`, and its .cpp file says REGISTER(T).
template <class T>
class ScriptableSingleton : public Object {
public:
    static std::string FileName() { return std::string(TypeName<T>()); }

    /// Has the constructor's values when there is no such file.
    static T& Instance() {
        if (!DoesInstanceExist()) {
            CustomDebug::LogWarning("No instance of {} found, using default values", FileName());
            cachedInstance = std::make_shared<T>();
        }
        return *cachedInstance;
    }

    static bool DoesInstanceExist() {
        if (!cachedInstance) cachedInstance = Resources::Load<T>("settings/" + FileName());
        return cachedInstance != nullptr;
    }

private:
    static inline std::shared_ptr<T> cachedInstance;
};

#pragma once

#include "engine/core/Event.h"

/// Those who want to know when memory runs low. This platform's native side never says so.
class QvMemoryWarningManager final {
public:
    /// Takes what Event::Add takes: a function, or a listener and its method.
    static void RegisterMemoryWarning(auto... callback) { OnMemoryWarning.Add(callback...); }
    static void UnregisterMemoryWarning(auto... callback) { OnMemoryWarning.Remove(callback...); }

    static void MemoryWarningCallback() { OnMemoryWarning(); }

private:
    static inline Event<> OnMemoryWarning;
};

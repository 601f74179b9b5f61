#pragma once

#include "engine/scene/Scene.h"

/// A call that data can describe, as a named message to a component's object, or that code can supply.
struct InvokeData {
    Ref<Component> script;
    std::string method;
    Callback<> toDo;
    bool isTrigger = false;

    /// Answers whether there was anything to call.
    bool Call(float delay = 0);
    void Reset() { *this = {.isTrigger = isTrigger}; }

    RECORD(InvokeData, script, method, isTrigger)
};

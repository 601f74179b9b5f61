#include "gui/tween/InvokeData.h"

#include "frame/app/Scheduler.h"

bool InvokeData::Call(float delay) {
    if (script && !method.empty()) {
        const auto send = [script = script, method = method] { script->GetObject().SendMessage(method); };
        Scheduler::Instance()->CallMethodWithDelay(script.Get(), send, delay);
        return true;
    }
    if (toDo) {
        toDo();
        return true;
    }
    if (isTrigger) Reset();
    return false;
}

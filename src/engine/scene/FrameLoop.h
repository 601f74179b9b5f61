#pragma once

#include "engine/scene/Scene.h"

/// Runs one frame after another. The engine's modules hook in through the events, which are listed in frame order:
///
///     OnFrameStart, starts, (FixedUpdate, OnFixedStep)*, OnStepsDone, Update, routines, Animate, LateUpdate,
///     OnDraw, OnGUI, end-of-frame routines, freeing, OnFrameEnd
class FrameLoop {
public:
    /// For input and for answers from outside.
    static inline Event<> OnFrameStart;
    static inline Event<> OnFixedStep;
    /// In every frame, also one without a fixed step.
    static inline Event<> OnStepsDone;
    static inline Event<> OnDraw;
    static inline Event<> OnFrameEnd;

    /// `realSeconds` is the time since the last frame.
    static void RunFrame(double realSeconds);

    // These reach every component that has woken on an active object.
    static void ReportPause(bool isPaused);
    static void ReportFocus(bool hasFocus);
    /// Runs the quit hooks, then disables everything, then destroys everything.
    static void Quit();

private:
    friend class Component;

    static void Enlist(Component& component);
    static void RunPendingStarts();
    static void RunFixedSteps();
    static void RunTick(Component::Tick tick, void (Component::*hook)());
    static void Broadcast(const std::function<void(Component&)>& call);
};

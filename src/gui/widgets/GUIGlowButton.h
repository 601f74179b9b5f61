#pragma once

#include "engine/scene/Scene.h"
#include "frame/app/SchedulerTask.h"

class SkeletonAnimation;
class TrackEntry;
class vx2dBaseSprite;
struct AnimationEvent;

/// Makes a button glint now and then: it replays a skeleton's animation, whose events set the alpha of a glow.
class GUIGlowButton final : public Component {
public:
    void Play(bool looping);
    void Stop() { ResetGlow(); }
    void ResetGlow();
    /// After a random pause.
    void StartGlow();

private:
    void OnEnable() override;
    void Start() override;
    void Glint();
    void GlowAnimation_State_Event(const TrackEntry& entry, const AnimationEvent& event);
    void GlowAnimation_State_Complete();

    Ref<SkeletonAnimation> glowAnimation;
    std::string glowAnimationName;
    std::string glowEventName;
    float alphaEventMaxValue = 100;  ///< The event's value for full alpha.
    Ref<vx2dBaseSprite> glowSprite;
    bool isPlayOnStart = true;
    bool isLooped = true;
    float minLoopDelay = 1.5f;
    float maxLoopDelay = 2;

    bool isLooping = false;
    SchedulerTaskPtr currentTask;

    COMPONENT(GUIGlowButton, Component, glowAnimation, glowAnimationName, glowEventName, alphaEventMaxValue, glowSprite,
              isPlayOnStart, isLooped, minLoopDelay, maxLoopDelay)
};

/*
 * Chains glints through the animation's own callbacks: Glint plays it once, its events set the
 * glow's alpha, and its completion schedules the next Glint if isLooping holds. ResetGlow cancels
 * the waiting task and hides the glow.
 */
#include "gui/widgets/GUIGlowButton.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "frame/app/Scheduler.h"
#include "gui/toolkit/vx2dBaseSprite.h"

REGISTER(GUIGlowButton)

void GUIGlowButton::Play(bool looping) {
    isLooping = looping;
    Glint();
}

void GUIGlowButton::ResetGlow() {
    // Emptying currentTask in the same step keeps a later reset from handing over the same task
    // again.
    Scheduler::Instance()->UnscheduleTask(std::exchange(currentTask, nullptr));
    glowSprite->SetColor(Color::Clear());
    glowAnimation->ClearTracks();
}

void GUIGlowButton::StartGlow() {
    currentTask = Scheduler::Instance()->CallMethodWithDelay(this, &GUIGlowButton::Glint,
                                                             Random::Range(minLoopDelay, maxLoopDelay));
}

void GUIGlowButton::OnEnable() {
    // Enabling brings back the configured choice, whatever the last Play asked for.
    isLooping = isLooped;
    Listen(glowAnimation->OnEvent, &GUIGlowButton::GlowAnimation_State_Event);
    Listen(glowAnimation->OnComplete, &GUIGlowButton::GlowAnimation_State_Complete);
}

void GUIGlowButton::Start() {
    if (isPlayOnStart) Play(isLooped);
}

void GUIGlowButton::Glint() {
    glowAnimation->SetAnimation(0, glowAnimationName, false);
}

void GUIGlowButton::GlowAnimation_State_Event(const TrackEntry&, const AnimationEvent& event) {
    if (event.name != glowEventName || alphaEventMaxValue == 0) return;
    // A value of 50 out of 100 gives an alpha of 0.5.
    glowSprite->SetColor(Color::White().WithAlpha(static_cast<float>(event.value) / alphaEventMaxValue));
}

void GUIGlowButton::GlowAnimation_State_Complete() {
    if (isLooping) StartGlow();
}

/*
 * Runs a scale tween in a loop where the end of one bounce schedules the next. Play starts the
 * first after startDelay, and the tween's finish calls BounceDone, which either ends the loop or
 * hands the next pause to BounceAfter. Stop clears isActive, and BounceDone then lets the loop die
 * out. Update counts the seconds that bounceSessionTime is compared with.
 */
#include "gui/widgets/GUIBounceControl.h"

#include "engine/core/Random.h"
#include "gui/tween/TweenScale.h"

REGISTER(GUIBounceControl)

TweenScale& GUIBounceControl::BounceTween() {
    if (!bounceTween) bounceTween = GetObject().GetOrAddComponent<TweenScale>();
    return *bounceTween;
}

void GUIBounceControl::Play() {
    BounceTween().duration = duration;
    BounceAfter(startDelay);
    sessionTime = 0;
    isActive = true;
}

void GUIBounceControl::Stop(bool immediately) {
    isActive = false;
    if (!immediately) return;

    TweenScale& tween = BounceTween();
    // The delegate goes first, so that resetting the tween cannot lead back into BounceDone.
    tween.SetOnFinishedDelegate(nullptr);
    tween.SetBeginStateImmediately();
    tween.SetEnabled(false);
}

void GUIBounceControl::Show(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    GUIControl::Show(std::move(onFinished), immediately, delay, callInvokes);
    Play();
}

void GUIBounceControl::Hide(Completion onFinished, bool immediately, float delay, bool callInvokes) {
    GUIControl::Hide(std::move(onFinished), immediately, delay, callInvokes);
    Stop(immediately);
}

void GUIBounceControl::OnEnable() {
    if (isActive) BounceTween().SetEnabled(true);
}

void GUIBounceControl::OnDisable() {
    if (bounceTween) bounceTween->SetEnabled(false);
}

void GUIBounceControl::Update() {
    if (isActive) sessionTime += Time::Delta();
}

void GUIBounceControl::BounceAfter(float delay) {
    BounceTween().SetBeginStateImmediately();
    BounceTween().SetEndState(delay, Bind(this, &GUIBounceControl::BounceDone));
}

void GUIBounceControl::BounceDone() {
    BounceTween().SetOnFinishedDelegate(nullptr);
    // A tween on an inactive object finishes inside the call that starts it, so looping it would never return.
    isActive =
        isActive && loopBounce && GetObject().IsActiveInHierarchy() && BounceTween().GetObject().IsActiveInHierarchy();
    if (!isActive) return;

    float delay = middleDelay;
    if (randomMiddleDelay) {
        // A middleDelay of 2 with a percent of 25 gives a pause between 1.5 and 2.5 seconds.
        delay += middleDelay * Random::Range(-randomMiddleDelayPercent, randomMiddleDelayPercent) / 100;
    }
    if (bounceSessionTime > 0 && sessionTime > bounceSessionTime) {
        delay += bounceSessionDelay;
        // Starts below zero so that the rest does not count as bouncing: a rest of 3 starts at -3.
        sessionTime = -bounceSessionDelay;
    }
    BounceAfter(delay);
}

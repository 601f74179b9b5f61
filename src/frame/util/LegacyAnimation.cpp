/*
 * Advances a clock by the scaled frame time and poses the object from its curves at that time.
 */
#include "frame/util/LegacyAnimation.h"

REGISTER(LegacyAnimation)

void LegacyAnimation::Stop() {
    isPlaying = false;
    time = 0;
}

void LegacyAnimation::Rewind() {
    time = 0;
    Sample();
}

void LegacyAnimation::Animate() {
    if (!isPlaying) return;
    time += Time::Delta() * speed;
    if (loop) time = Repeat(time, duration);
    Sample();
    // Must follow Sample: Stop zeroes the time, and sampling after it would snap back to the first
    // pose.
    if (time > duration) Stop();
}

void LegacyAnimation::Sample() {
    if (!angle.IsEmpty()) GetTransform().SetLocalRotation(FromAngle(angle.Evaluate(time)));
    if (!scale.IsEmpty()) GetTransform().SetLocalScale(Vector3(scale.Evaluate(time)));
}

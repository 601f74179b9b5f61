/*
 * Counts game time and replays the inherited effect whenever the count passes the interval.
 */
#include "levels/backgrounds/props/DeathStarBackgroundObject.h"

REGISTER(DeathStarBackgroundObject)

void DeathStarBackgroundObject::Update() {
    currentTime += Time::Delta();
    if (currentTime <= shootingInterval) return;
    PlayEffect();
    currentTime = 0;
}

/*
 * Plays the splash sound and runs at most one wake effect at a time. PlayWaterSplash fetches the
 * effect and remembers the swimmer, Update slides it along to the swimmer's x, and StopWaterSplash
 * hands it back to the pool. A null waterSplash means that no wake is running.
 */
#include "flight/obstacles/ObstacleWater.h"

#include "audio/AudioManager.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "flight/effects/ParticleSystemHandler.h"
#include "flight/effects/ParticleSystemKeys.h"
#include "flight/effects/ParticleSystemManager.h"
#include "flight/effects/PoolableParticle.h"
#include "frame/util/TransformExtension.h"

REGISTER(ObstacleWater)

void ObstacleWater::Update() {
    if (waterSplash && swimmer)
        TransformExtension::SetGlobalPositionX(waterSplash->GetTransform(), swimmer->Position().x);
}

void ObstacleWater::PlayPenguinAudio() {
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Penguin::SPLASH);
}

void ObstacleWater::PlayWaterSplash(const FlyingPenguinCharacter& character) {
    // A wake that is still running must go back first: its pointer is about to be overwritten, and
    // nothing else here could return it.
    StopWaterSplash();
    swimmer = character.GetTransform();
    waterSplash = ParticleSystemManager::Instance()->CreateSystem(ParticleSystemKeys::FX_PENGUIN_LOUNCH_WATER_SPLASH,
                                                                  particleCollisionTransform.Get());
    if (!waterSplash) return;
    // Puts the effect under the swimmer before it plays, so that it does not start elsewhere.
    Update();
    waterSplash->Play();
}

void ObstacleWater::StopWaterSplash() {
    if (!waterSplash) return;
    waterSplash->Clear();
    waterSplash->Stop();
    ParticleSystemPoolHelper::ReturnToPool(*waterSplash);
    // Makes a second stop do nothing, and keeps Update from moving an effect that is back in the
    // pool.
    waterSplash = nullptr;
}

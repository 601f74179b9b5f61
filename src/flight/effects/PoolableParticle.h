#pragma once

#include "engine/scene/Scene.h"

class ParticleSystemHandler;

/// Returns the effect on its object to its pool whenever that has died down. It stays on the copy for good, so an
/// effect that is sometimes played once and sometimes kept must be playing for as long as it is kept.
class PoolableParticle final : public Component {
public:
    /// Unless it has one.
    static void AddTo(ParticleSystemHandler& effect);

private:
    static constexpr int UPDATE_INTERVAL = 3;

    void Update() override;

    COMPONENT(PoolableParticle, Component)
};

namespace ParticleSystemPoolHelper {

/// Lets a kept effect recycle itself once it has died down. Stop it first.
void ReturnToPool(ParticleSystemHandler& effect);

}  // namespace ParticleSystemPoolHelper

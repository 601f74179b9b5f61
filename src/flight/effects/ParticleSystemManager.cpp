/*
 * Turns an effect name into a pooled copy, places it and, for the one-shot calls, plays it with a
 * component attached that later sends it back to its pool. Awake fills the name table that
 * CreateSystem reads, so a lookup made earlier finds nothing. The static helpers use no state of
 * the manager; they change the particle systems that a Systems value has collected.
 */
#include "flight/effects/ParticleSystemManager.h"

#include "engine/particles/ParticleSystem.h"
#include "flight/effects/ParticleSystemHandler.h"
#include "flight/effects/PoolableParticle.h"
#include "frame/app/CustomDebug.h"
#include "frame/render/pools/PoolManager.h"

REGISTER(ParticleSystemManager)

namespace {

ParticleSystemHandler* PlayAndRecycle(ParticleSystemHandler* effect) {
    if (effect) {
        // A reused copy may still carry the component from an earlier play, and AddTo then adds no
        // second one.
        PoolableParticle::AddTo(*effect);
        effect->Play();
    }
    return effect;
}

}  // namespace

void ParticleSystemManager::Awake() {
    SingletonBehaviour::Awake();
    for (const AssetLink<>& link : systemHandlersAssetsLink) {
        const std::string& name = link.Name();
        // The first link under a name wins: of two links called "A", the second is reported and
        // left out. A link without a name gets the general warning alone.
        if (!name.empty() && cachedSystemAssetsLink.try_emplace(name, link).second) continue;
        CustomDebug::LogWarning("Check particles system");
        if (!name.empty()) CustomDebug::LogWarning("{} - duplication", name);
    }
}

ParticleSystemHandler* ParticleSystemManager::CreateSystem(std::string_view name, Transform* parent, Vector3 position,
                                                           Quaternion rotation, TransformMode mode) {
    const auto link = cachedSystemAssetsLink.find(name);
    const auto original = link == cachedSystemAssetsLink.end() ? nullptr : link->second.GetAsset();
    // An unknown name and a link that yields no asset both leave `original` null, so the pool is
    // not asked for either.
    const SceneObject* copy = original ? PoolManager::Instance()->PoolForObject(*original).Pop() : nullptr;
    ParticleSystemHandler* effect = copy ? copy->GetComponent<ParticleSystemHandler>() : nullptr;
    if (!effect) {
        CustomDebug::Log("Effect :{} not found", name);
        return nullptr;
    }

    // The parent has to be set before placing, since Local mode reads the position and rotation in
    // that parent's space. A destroyed parent counts as none.
    effect->GetTransform().SetParent(parent && !parent->IsDestroyed() ? parent : &GetTransform());
    Place(effect->GetTransform(), position, rotation, mode);
    return effect;
}

ParticleSystemHandler* ParticleSystemManager::PlaySystemOnce(std::string_view name, Transform* parent, Vector3 position,
                                                             Quaternion rotation, TransformMode mode) {
    return PlayAndRecycle(CreateSystem(name, parent, position, rotation, mode));
}

ParticleSystemHandler* ParticleSystemManager::PlaySystemOnce(std::string_view name, Transform* parent, Vector3 position,
                                                             Quaternion rotation, SortingLayer layer, int order,
                                                             TransformMode mode) {
    ParticleSystemHandler* effect = CreateSystem(name, parent, position, rotation, mode);
    // Sorted before it plays, so the effect starts out with its final layer and order.
    if (effect) SortSystem(*effect, layer, order);
    return PlayAndRecycle(effect);
}

ParticleSystem* ParticleSystemManager::CreateSystem(const AssetLink<>& link) {
    if (const SceneObject* copy = link.GetInstance()) return copy->GetComponent<ParticleSystem>();
    CustomDebug::Log("Cant creat effect from link");
    return nullptr;
}

ParticleSystemManager::Systems::Systems(const ParticleSystemHandler& effect) {
    for (const Ref<ParticleSystem>& system : effect.ParticleSystems()) {
        // Empty references are dropped here, so the helpers get no null from an effect's list.
        if (system) list.push_back(system.Get());
    }
}

ParticleSystemManager::Systems::Systems(const ParticleSystem& root)
    : list(root.GetObject().GetComponentsInChildren<ParticleSystem>(Search::All)) {}

void ParticleSystemManager::SortSystem(Systems systems, int order) {
    // Sorts a copy of the list, so the caller's stays as it was. With orders 7, 2, 2 and `order`
    // 10, the two 2s become 10 and 11 in their old sequence, and the 7 becomes 12. A disabled
    // system keeps its number and uses none up.
    std::ranges::stable_sort(systems.list, {}, &ParticleSystem::SortingOrder);
    for (ParticleSystem* system : systems.list) {
        if (system->IsEnabled()) system->SetSortingOrder(order++);
    }
}

void ParticleSystemManager::SortSystem(const Systems& systems, SortingLayer layer, int order) {
    SortSystem(systems, order);
    // An invalid layer changes nothing here, but the renumbering above has already happened.
    SetLayer(systems, layer);
}

void ParticleSystemManager::SetLayer(const Systems& systems, SortingLayer layer) {
    if (!layer.IsValid()) return;
    for (ParticleSystem* system : systems.list) {
        if (system->IsEnabled()) system->SetSortingLayer(layer);
    }
}

void ParticleSystemManager::SetLoop(const Systems& systems, bool loop) {
    // Unlike sorting and layering, this reaches disabled systems too.
    for (ParticleSystem* system : systems.list) system->SetLooping(loop);
}

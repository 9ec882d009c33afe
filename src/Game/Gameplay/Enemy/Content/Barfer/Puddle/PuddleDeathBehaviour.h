#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Rendering/DecalProjector.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Tweens/Tween.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityEnable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Gameplay {

// An acid puddle's life (its LifeTimer's duration d), then afterDeathDelay a more seconds with its
// particles dying down and the damaging trigger off, then back to the pool. The decal fades over
// fadeDuration f, ending at the despawn (at once and over d + a when the life is shorter than
// f - a). Life and fade are read anew for every use, on the first frame after each enable (after
// the spawner has set the life); the decal's material is copied once per puddle and reused.
// Data: "useDecal" (true), "decalProjector", "particleSystems", "attackTrigger", "fadeDuration" (6),
// "afterDeathDelay" (2).
class PuddleDeathBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                   public virtual Corvel::Entities::IEntityEnable,
                                   public virtual Corvel::Entities::IEntityUpdate {
public:
    static constexpr float ALPHA_FROM = 22.0f;
    static constexpr float ALPHA_TO = 110.0f;

    void Init(Corvel::Entities::IEntity& entity) override;
    void Enable(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

    // The fade of the current use (f, or d + a for a short life).
    float FadeDuration() const noexcept { return _currentFadeDuration; }
    float Duration() const noexcept { return _duration; }
    const std::shared_ptr<Engine::Rendering::Material>& FadeMaterial() const noexcept { return _fadeMaterial; }

    static void Register(Engine::TypeBuilder<PuddleDeathBehaviour> type) {
        type.Field("useDecal", &PuddleDeathBehaviour::_useDecal)
            .Field("decalProjector", &PuddleDeathBehaviour::_decalProjector)
            .Field("particleSystems", &PuddleDeathBehaviour::_particleSystems)
            .Field("attackTrigger", &PuddleDeathBehaviour::_attackTrigger)
            .Field("fadeDuration", &PuddleDeathBehaviour::_fadeDuration)
            .Field("afterDeathDelay", &PuddleDeathBehaviour::_afterDeathDelay);
    }

private:
    void BeginUse();
    void StartFade();
    void Despawn();

    bool _useDecal = true;
    std::weak_ptr<Engine::Rendering::DecalProjector> _decalProjector;
    std::vector<std::weak_ptr<Engine::Rendering::ParticleSystem>> _particleSystems;
    std::weak_ptr<Engine::GameObject> _attackTrigger;
    float _fadeDuration = 6.0f;
    float _afterDeathDelay = 2.0f;
    float _currentTime = 0.0f;
    float _duration = 0.0f;
    bool _decalShowed = false;
    bool _durationEnd = false;
    Corvel::Entities::IEntity* _entity = nullptr;
    bool _beginUse = false;
    float _currentFadeDuration = 6.0f;
    std::shared_ptr<Engine::Rendering::Material> _fadeMaterial;
    Engine::Tween _fade;
};

} // namespace Game::Gameplay

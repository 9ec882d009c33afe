#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/ParticleSystem.h"

namespace Game::Gameplay {

// Reports when the particle system on its object stops.
class ParticleComponent : public Engine::Component {
public:
    Engine::Signal<> OnStopped;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Stopped(Engine::Rendering::ParticleSystem& system);

    std::weak_ptr<Engine::Rendering::ParticleSystem> _particleSystem;
};

// Returns its particle system's object to the pool when the system stops. Without a configured
// system it takes the one on its own object.
class ParticlePoolDespawn : public Engine::Component {
public:
    static void Register(Engine::TypeBuilder<ParticlePoolDespawn> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Stopped(Engine::Rendering::ParticleSystem& system);

    std::weak_ptr<Engine::Rendering::ParticleSystem> _particleSystem;
};

} // namespace Game::Gameplay

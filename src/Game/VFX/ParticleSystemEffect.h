#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/ParticleSystem.h"

// Starts and stops a group of particle systems together.
class ParticleSystemEffect : public Engine::Component {
public:
    void StartEmit();
    // Live particles finish their life.
    void StopEmit();

    std::vector<std::weak_ptr<Engine::Rendering::ParticleSystem>>& Effects() noexcept { return _effects; }

    static void Register(Engine::TypeBuilder<ParticleSystemEffect> type);

private:
    std::vector<std::weak_ptr<Engine::Rendering::ParticleSystem>> _effects;
};

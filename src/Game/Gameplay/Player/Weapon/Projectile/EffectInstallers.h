#pragma once

#include <memory>

#include "Engine/Rendering/ParticleSystem.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/Weapon/EffectInfo.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"

namespace Game::Gameplay {

using ReactiveEffectInfo = Corvel::Elements::ReactiveVariable<std::shared_ptr<EffectInfo>>;
using ReactiveParticleSystem = Corvel::Elements::ReactiveVariable<std::shared_ptr<Engine::Rendering::ParticleSystem>>;

// A reactive effect under its configured key.
class EffectInfo_Installer : public Corvel::Entities::ValueEntityInstaller<ReactiveEffectInfo> {
public:
    EffectInfo_Installer() : ValueEntityInstaller(std::make_shared<ReactiveEffectInfo>()) {}
    using ValueEntityInstaller::ValueEntityInstaller;
};

// A reactive particle system under its configured key.
class ParticleSystem_Installer : public Corvel::Entities::ValueEntityInstaller<ReactiveParticleSystem> {
public:
    ParticleSystem_Installer() : ValueEntityInstaller(std::make_shared<ReactiveParticleSystem>()) {}
    using ValueEntityInstaller::ValueEntityInstaller;
};

// The effect a bullet shows when it dies: none until a shot sets it.
class DeathEffectInfo_Installer : public virtual Corvel::Entities::IEntityInstaller {
public:
    void Install(Corvel::Entities::IEntity& entity) override {
        entity.AddValue(Corvel::Objects::VisualAPI::DeathEffect, std::make_shared<ReactiveEffectInfo>());
    }
};

} // namespace Game::Gameplay

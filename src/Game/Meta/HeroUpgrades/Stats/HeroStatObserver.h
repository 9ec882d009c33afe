#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"

namespace Corvel::Entities {
class IEntity;
}

namespace Game::Gameplay {
class HeroesController;
}

namespace Game::Meta::HeroUpgrades {

// Mirrors one live hero's hit points into its record at every change, so a save at any time
// holds the current hit points.
class HeroStatObserver : public virtual Engine::Object {
public:
    explicit HeroStatObserver(std::shared_ptr<Gameplay::HeroesController> heroesController);
    ~HeroStatObserver() override;
    HeroStatObserver(const HeroStatObserver&) = delete;
    HeroStatObserver& operator=(const HeroStatObserver&) = delete;

    // Binds the hero (null unbinds); the previous one stops updating its record.
    void SetHero(const std::shared_ptr<Corvel::Entities::IEntity>& hero, const std::string& heroId);
    void OnHitPointsValueChanged(float hitPoints);

    const std::string& HeroId() const { return _heroId; }
    std::shared_ptr<Corvel::Entities::IEntity> HeroEntity() const { return _heroEntity.lock(); }

private:
    void Unbind();

    std::shared_ptr<Gameplay::HeroesController> _heroesController;
    std::string _heroId;
    std::weak_ptr<Corvel::Entities::IEntity> _heroEntity;
    // What was subscribed to, so the unsubscription reaches it even after the hero is gone.
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _hitPoints;
};

} // namespace Game::Meta::HeroUpgrades

#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"

namespace Game::Gameplay {

// A tester's tool: writes a hero record's hit points.
class HeroesDebug : public Engine::Component {
public:
    // Nothing for an unknown hero.
    void SetHp(const std::string& heroId, float hitPoints);

    void SetHeroesController(const std::shared_ptr<HeroesController>& controller) { _heroesController = controller; }

    static void Register(Engine::TypeBuilder<HeroesDebug> type) { type.Field("heroesController", &HeroesDebug::_heroesController); }

private:
    std::weak_ptr<HeroesController> _heroesController;
};

} // namespace Game::Gameplay

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Meta/PostCombat/PostCombatHeroView.h"

namespace Game::Gameplay {
class GameConfigService;
class SquadHero;
} // namespace Game::Gameplay

namespace Game::Meta {

// The squad with each hero's health, on the result and the lose screens.
class PostCombatHeroesView : public Engine::Component {
public:
    static constexpr Engine::Color ALIVE_COLOR{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr Engine::Color DEAD_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

    // One pooled view per squad slot that holds a hero, in slot order.
    void ShowHeroes();
    void ShowHeroes(const std::vector<std::shared_ptr<Gameplay::SquadHero>>& slots);

    const std::vector<std::shared_ptr<PostCombatHeroView>>& HeroViews() const noexcept { return _heroViews; }

    // The hero's squared avatar from the hero configs; none for an unconfigured hero.
    static std::shared_ptr<Engine::Sprite> SquaredAvatar(const Gameplay::GameConfigService& configs, const std::string& heroId);

    void Wire(const std::shared_ptr<Engine::Transform>& container, std::shared_ptr<Engine::ObjectTemplate> heroViewTemplate) {
        _container = container;
        _heroViewTemplate = std::move(heroViewTemplate);
    }

    static void Register(Engine::TypeBuilder<PostCombatHeroesView> type);

private:
    std::weak_ptr<Engine::Transform> _container;
    std::shared_ptr<Engine::ObjectTemplate> _heroViewTemplate;
    std::vector<std::shared_ptr<PostCombatHeroView>> _heroViews;
};

} // namespace Game::Meta

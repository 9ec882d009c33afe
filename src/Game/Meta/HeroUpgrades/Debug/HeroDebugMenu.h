#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/UI/IDebugGui.h"

namespace Game::Gameplay {
class HeroesData;
} // namespace Game::Gameplay

namespace Game::Meta::HeroUpgrades {

// The testers' hero window: one row per hero of the scene with buttons that open it and add
// experience or cards. The camp debug menu draws it. The list is the heroes controller's own,
// taken 0.2 s of game time after start, so heroes added later show too.
class HeroDebugMenu : public Engine::Component {
public:
    static constexpr int WINDOW_ID = 1;
    static constexpr float START_DELAY = 0.2f;

    void RenderGUI(Engine::UI::IDebugGui& gui);

    // Through the scene's HeroUpgradesController; nothing without one.
    void OpenHero(const std::string& heroId);
    void AddHeroExp(const std::string& heroId, int amount);
    void AddHeroCards(const std::string& heroId, int amount);

    const Engine::Rect& WindowRect() const noexcept { return _windowRect; }
    bool IsReady() const noexcept { return _isReady; }

protected:
    void Start() override;

private:
    Engine::Routine TakeHeroes();

    std::shared_ptr<Gameplay::HeroesData> _heroes;
    Engine::Vector2 _scrollPosition{};
    Engine::Rect _windowRect;
    bool _isReady = false;
};

} // namespace Game::Meta::HeroUpgrades

#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Rect.h"
#include "Engine/UI/IDebugGui.h"

namespace Game::Meta {
class DetailDebugMenu;
namespace HeroUpgrades {
class HeroDebugMenu;
} // namespace HeroUpgrades
} // namespace Game::Meta

namespace Game::GameDebug {

// The testers' draggable camp window, from which one of the hero and detail windows is opened at
// a time; hidden, it leaves a single button that shows it again. Draws on every debug GUI pass
// while enabled. Data: "HeroDebugMenu", "DetailDebugMenu".
class CampDebugMenu : public Engine::Component {
public:
    static constexpr int WINDOW_ID = 0;
    static constexpr float WIDTH = 300.0f;
    static constexpr float HEIGHT = 200.0f;

    std::weak_ptr<Meta::HeroUpgrades::HeroDebugMenu> HeroDebugMenu;
    std::weak_ptr<Meta::DetailDebugMenu> DetailDebugMenu;

    void ShowAllMenus() { _showAllMenus = true; }
    bool IsShowingAllMenus() const noexcept { return _showAllMenus; }
    // "Hero", "Detail" or empty.
    const std::string& ActiveMenu() const noexcept { return _activeMenu; }
    const Engine::Rect& WindowRect() const noexcept { return _windowRect; }

    static void Register(Engine::TypeBuilder<CampDebugMenu> type);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGui(Engine::UI::IDebugGui& gui);
    void DrawWindow(Engine::UI::IDebugGui& gui);

    std::string _activeMenu;
    Engine::Rect _windowRect;
    bool _showAllMenus = true;
};

} // namespace Game::GameDebug

#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/BaseUI/Services/MenuType.h"
#include "Modules/BaseUI/Services/MenuView.h"

namespace Modules::BaseUI {

// A stack of menus by type: showing pushes (the menu below stays shown), HideMenu pops and hides
// the top. Registers and hides every wired menu when created. Misuse is logged as a warning and
// ignored.
class MenuService : public Engine::Component {
public:
    void RegisterMenu(const std::shared_ptr<MenuView>& menu);
    void ShowMenu(MenuType type);
    void HideMenu();
    // HideMenu(), then ShowMenu(type).
    void SwitchMenu(MenuType type);
    bool MenuExist(MenuType type) const;
    std::shared_ptr<MenuView> GetMenu(MenuType type) const;
    MenuType GetCurrentMenu() const noexcept { return _currentMenu; }
    // Bottom first.
    const std::vector<std::shared_ptr<MenuView>>& MenuStack() const noexcept { return _menuStack; }

    void SetMenuViews(std::vector<std::weak_ptr<MenuView>> menus) { _menuViews = std::move(menus); }
    void SetIsLogWarning(bool log) noexcept { _isLogWarning = log; }

    static void Register(Engine::TypeBuilder<MenuService> type);

protected:
    void Awake() override;

private:
    void RegisterAllMenus();

    std::vector<std::weak_ptr<MenuView>> _menuViews;
    bool _isLogWarning = true;
    std::vector<std::shared_ptr<MenuView>> _menuStack;
    MenuType _currentMenu = MenuType::None;
    std::map<MenuType, std::shared_ptr<MenuView>> _menuTable;
};

} // namespace Modules::BaseUI

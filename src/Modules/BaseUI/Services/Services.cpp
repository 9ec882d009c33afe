/*
 * Runs two registries of views keyed by enum: one whose open panels are closed by type, wherever
 * they stand in the list, and one that works as a stack where only the top closes. In both, Awake
 * fills the table from the wired views and hides them, and showing looks the view up there, so a
 * show before registration only logs a warning. The table says what can be opened, while a
 * separate vector records what is open. The static objects at the end enter the types and one
 * button call in the engine's registries.
 */
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"
#include "Modules/BaseUI/Services/HudService.h"
#include "Modules/BaseUI/Services/HudType.h"
#include "Modules/BaseUI/Services/HudView.h"
#include "Modules/BaseUI/Services/MenuService.h"
#include "Modules/BaseUI/Services/MenuType.h"
#include "Modules/BaseUI/Services/MenuView.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI {

std::string ToString(HudType type) {
    // There is no default case: a value without a member falls out of the switch to the number
    // below, so the value 6 gives "6".
    switch (type) {
    case HudType::None: return "None";
    case HudType::Qualified: return "Qualified";
    case HudType::Progress: return "Progress";
    case HudType::Goal: return "Goal";
    case HudType::Stopwatch: return "Stopwatch";
    case HudType::Title: return "Title";
    case HudType::Spectator: return "Spectator";
    case HudType::Finish: return "Finish";
    }
    return std::to_string(static_cast<int>(type));
}

std::string ToString(MenuType type) {
    switch (type) {
    case MenuType::None: return "None";
    case MenuType::Main: return "Main";
    case MenuType::Lose: return "Lose";
    case MenuType::Win: return "Win";
    case MenuType::GameMenu: return "GameMenu";
    case MenuType::AdsLose: return "AdsLose";
    }
    return std::to_string(static_cast<int>(type));
}

namespace {

// The registration rules both services share: None and duplicates are refused with a warning.
template <class Type, class View>
void RegisterTyped(std::map<Type, std::shared_ptr<View>>& table, const std::shared_ptr<View>& view) {
    // The key is read once, here; a later SetType does not move the entry to another key. The view
    // must not be null, which both callers ensure through Wired.
    const Type type = view->Type();
    if (type == Type::None) {
        Engine::Log::Warning(
            fmt::format("You are trying to register a {0} type menu that has not allowed.", ToString(type)));
        return;
    }
    if (table.contains(type)) {
        Engine::Log::Warning(
            fmt::format("You are trying to register a Menu {0} that has already been registered.", ToString(type)));
        return;
    }
    table.emplace(type, view);
}

// Gives null for a type that is not in the table; Show and ShowMenu test for that, while GetView
// and GetMenu pass it on to their callers.
template <class Type, class View>
std::shared_ptr<View> Find(const std::map<Type, std::shared_ptr<View>>& table, Type type) {
    auto found = table.find(type);
    return found == table.end() ? nullptr : found->second;
}

template <class Type>
void WarnNotRegistered(Type type) {
    Engine::Log::Warning(fmt::format("You are trying to open a Menu {0} that has not been registered.", ToString(type)));
}

} // namespace

// HudView, MenuView

void HudView::Register(Engine::TypeBuilder<HudView> type) { type.Base<BaseUIView>().Field("type", &HudView::_type); }

void MenuView::Register(Engine::TypeBuilder<MenuView> type) {
    type.Base<FadeScaleUIView>().Field("type", &MenuView::_type);
}

// HudService

void HudService::Awake() { RegisterAllView(); }

void HudService::RegisterAllView() {
    for (const auto& entry : _hudViews) {
        // An entry that is unset or destroyed throws here, which ends the loop: the views after it
        // are then neither registered nor hidden.
        std::shared_ptr<HudView> view = Wired(entry, "hudViews");
        RegisterHudView(view);
        // Runs even when the registration was refused, so a None or duplicate panel starts hidden
        // too.
        view->Hide();
    }
    Engine::Log::Info("Successfully registered all hudViews.");
}

void HudService::RegisterHudView(const std::shared_ptr<HudView>& view) { RegisterTyped(_menuTable, Wired(view, "view")); }

void HudService::Show(HudType type) {
    if (type == HudType::None) return;
    std::shared_ptr<HudView> view = Find(_menuTable, type);
    if (!view) {
        WarnNotRegistered(type);
        return;
    }
    view->Show();
    _openedHudViews.push_back(view);
    // Raised last, so listeners already find the panel in OpenedHudViews.
    HudOpened.Invoke(view->Type());
}

void HudService::Hide(HudType hudType) {
    if (_openedHudViews.empty()) {
        if (_isLogWarning) Engine::Log::Warning(fmt::format("Hud {0} is not exist in opened huds", ToString(hudType)));
        return;
    }
    auto found = std::find_if(_openedHudViews.begin(), _openedHudViews.end(),
                              [hudType](const std::shared_ptr<HudView>& view) { return view->Type() == hudType; });
    if (found == _openedHudViews.end()) return;
    // Keeps the view itself, because a change to the vector during Hide can invalidate the
    // iterator.
    std::shared_ptr<HudView> view = *found;
    view->Hide();
    // The hide may have changed the list (a handler opening or closing panels): remove this entry.
    auto entry = std::find(_openedHudViews.begin(), _openedHudViews.end(), view);
    if (entry != _openedHudViews.end()) _openedHudViews.erase(entry);
    // Raised after the removal: with Goal and Title open, listeners told that Goal closed find
    // just Title in the list.
    HudClosed.Invoke(view->Type());
}

bool HudService::HudViewExist(HudType type) const { return _menuTable.contains(type); }

std::shared_ptr<HudView> HudService::GetView(HudType type) const { return Find(_menuTable, type); }

std::vector<std::shared_ptr<HudView>> HudService::GetAll() const {
    std::vector<std::shared_ptr<HudView>> all;
    all.reserve(_hudViews.size());
    // A destroyed panel leaves a null in its place, so positions match the wired list and callers
    // must check each element.
    for (const auto& view : _hudViews) all.push_back(AliveOrNull(view));
    return all;
}

void HudService::Register(Engine::TypeBuilder<HudService> type) {
    type.Field("hudViews", &HudService::_hudViews).Field("isLogWarning", &HudService::_isLogWarning);
}

// MenuService

void MenuService::Awake() { RegisterAllMenus(); }

void MenuService::RegisterAllMenus() {
    for (const auto& entry : _menuViews) {
        std::shared_ptr<MenuView> menu = Wired(entry, "menuViews");
        RegisterMenu(menu);
        menu->Hide();
    }
    Engine::Log::Info("Successfully registered all menus.");
}

void MenuService::RegisterMenu(const std::shared_ptr<MenuView>& menu) { RegisterTyped(_menuTable, Wired(menu, "menu")); }

void MenuService::ShowMenu(MenuType type) {
    if (type == MenuType::None) return;
    std::shared_ptr<MenuView> menu = Find(_menuTable, type);
    if (!menu) {
        WarnNotRegistered(type);
        return;
    }
    menu->Show();
    _menuStack.push_back(menu);
    _currentMenu = menu->Type();
}

void MenuService::HideMenu() {
    if (_menuStack.empty()) {
        if (_isLogWarning) Engine::Log::Warning("MenuController CloseMenu ERROR: No menus in stack!");
        return;
    }
    std::shared_ptr<MenuView> top = _menuStack.back();
    // Popped before hiding, so code that runs during Hide sees the stack without this menu.
    _menuStack.pop_back();
    top->Hide();
    // Read from the stack as it stands after Hide. With Main and GameMenu stacked, the current
    // menu becomes Main; with Main alone, it becomes None.
    _currentMenu = _menuStack.empty() ? MenuType::None : _menuStack.back()->Type();
}

// An empty stack does not stop the switch, since HideMenu then just returns. With Main and
// GameMenu stacked, switching to Win leaves Main and Win; switching to None or to an unregistered
// type leaves Main alone.
void MenuService::SwitchMenu(MenuType type) {
    HideMenu();
    ShowMenu(type);
}

bool MenuService::MenuExist(MenuType type) const { return _menuTable.contains(type); }

std::shared_ptr<MenuView> MenuService::GetMenu(MenuType type) const { return Find(_menuTable, type); }

void MenuService::Register(Engine::TypeBuilder<MenuService> type) {
    type.Field("menuViews", &MenuService::_menuViews).Field("isLogWarning", &MenuService::_isLogWarning);
}

static const Engine::TypeRegistration<HudView> s_hudView{"Modules::BaseUI::HudView"};
static const Engine::TypeRegistration<MenuView> s_menuView{"Modules::BaseUI::MenuView"};
static const Engine::TypeRegistration<HudService> s_hudService{"Modules::BaseUI::HudService"};
static const Engine::TypeRegistration<MenuService> s_menuService{"Modules::BaseUI::MenuService"};

// A back button configured in scene data closes the top menu by this name.
static const bool s_calls = (Engine::UI::UICalls::Add<&MenuService::HideMenu>("HideMenu"), true);

} // namespace Modules::BaseUI

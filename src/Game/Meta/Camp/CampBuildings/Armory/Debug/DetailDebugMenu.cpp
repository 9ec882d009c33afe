/*
 * Lists the configured gun-detail ids in a draggable debug window, compiled just when
 * GAME_DEBUG_CONSOLE is non-zero. This include has to precede the check, because an undefined
 * macro counts as 0 and would silently empty the file. Start takes the ids once and RenderGUI
 * draws from that copy.
 */
#include "Game/Gameplay/GameDebug/DebugConsoleBuild.h"

#if GAME_DEBUG_CONSOLE

#include "Game/Meta/Camp/CampBuildings/Armory/Debug/DetailDebugMenu.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Configs/GunDetailsConfigService.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

void DetailDebugMenu::Start() {
    // Cleared first so that a repeated Start does not list ids twice.
    _detailIds.clear();
    if (GunDetailsConfigService)
        for (const auto& [id, config] : GunDetailsConfigService->DetailsConfigs) _detailIds.push_back(id);
    else
        P::LogError("GunDetailsConfigService not found!");
    _windowRect = Engine::Rect{600.0f, 200.0f, 500.0f, 400.0f};
}

void DetailDebugMenu::RenderGUI(Engine::UI::IDebugGui& gui) {
    gui.BeginWindow(WINDOW_ID, _windowRect, "Detail Debug Menu");
    gui.BeginVertical("box");
    gui.Label("Detail Debug Menu", {0.0f, 30.0f});
    // The returned offset must be stored, or scrolling would not carry over to the next draw.
    _scrollPosition = gui.BeginScrollView(_scrollPosition, {480.0f, 300.0f});
    for (const std::string& id : _detailIds) {
        gui.BeginHorizontal("box");
        gui.Label("Detail ID: " + id);
        gui.EndHorizontal();
    }
    gui.EndScrollView();
    gui.EndVertical();
    gui.DragWindow();
    gui.EndWindow();
}

void DetailDebugMenu::Register(Engine::TypeBuilder<DetailDebugMenu> type) {
    type.Field("GunDetailsConfigService", &DetailDebugMenu::GunDetailsConfigService);
}

namespace {
const Engine::TypeRegistration<DetailDebugMenu> s_type{"Game::Meta::DetailDebugMenu"};
} // namespace

} // namespace Game::Meta

#endif

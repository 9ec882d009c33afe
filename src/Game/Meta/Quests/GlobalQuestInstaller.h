/*
 * Declares the installer for the quest system, which observes the controller and tracker view but
 * shares ownership of the pointer controller's installer.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Quests/GlobalQuestController.h"
#include "Game/Meta/Quests/PointerControllerInstaller.h"
#include "Game/Meta/Quests/QuestTrackerView.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Meta {

// The controller under key 33 and as a system, its manager under 31, the tracker under 13, then
// the pointer controller's installer.
class GlobalQuestInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void Install(Corvel::Contexts::IContext& context) override;

    void SetGlobalQuestController(const std::shared_ptr<GlobalQuestController>& controller) { _globalQuestController = controller; }
    void SetPointerControllerInstaller(std::shared_ptr<PointerControllerInstaller> installer) {
        _pointerControllerInstaller = std::move(installer);
    }
    void SetQuestTrackerView(const std::shared_ptr<QuestTrackerView>& view) { _questTrackerView = view; }

    static void Register(Engine::TypeBuilder<GlobalQuestInstaller> type);

private:
    // Weak, so the installer does not keep the controller alive; it must be locked before use and
    // gives null once the controller is gone.
    std::weak_ptr<GlobalQuestController> _globalQuestController;
    // Present from construction, so the setter is optional; calling it replaces this default, even
    // with null.
    std::shared_ptr<PointerControllerInstaller> _pointerControllerInstaller = std::make_shared<PointerControllerInstaller>();
    std::weak_ptr<QuestTrackerView> _questTrackerView;
};

} // namespace Game::Meta

/*
 * Makes one PointerController reachable in two ways when the context is installed: other code can
 * look it up there, and the context holds it as a system.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Quests/PointerController.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Meta {

// Puts the pointer controller into the context under key 11 and as a system.
class PointerControllerInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void Install(Corvel::Contexts::IContext& context) override;

    const std::shared_ptr<PointerController>& Controller() const noexcept { return _pointerController; }
    void SetPointerController(std::shared_ptr<PointerController> controller) { _pointerController = std::move(controller); }

    static void Register(Engine::TypeBuilder<PointerControllerInstaller> type) {
        type.Field("pointerController", &PointerControllerInstaller::_pointerController);
    }

private:
    // Created with the installer, so Install has a controller even when none is set; a replacement
    // has to be set before Install to be the one registered.
    std::shared_ptr<PointerController> _pointerController = std::make_shared<PointerController>();
};

} // namespace Game::Meta

#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampHudView.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Meta {

// Adds the camp HUD (camp key 44, also a system) and its navigation bar (camp key 54).
class CampViewInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void Install(Corvel::Contexts::IContext& context) override;

    void SetCampHudView(const std::shared_ptr<CampHudView>& view) { _campHudView = view; }

    static void Register(Engine::TypeBuilder<CampViewInstaller> type) {
        type.Field("campHudView", &CampViewInstaller::_campHudView);
    }

private:
    std::weak_ptr<CampHudView> _campHudView;
};

} // namespace Game::Meta

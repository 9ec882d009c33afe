#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Configs/GunDetailsConfigService.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Meta {

// Hands the gun-detail configuration to the context's config holder (key 20, installed before)
// and adds a new gun-detail service under key 39 holding one detail per configured detail.
class GunDetailServiceInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void SetDetailsConfigService(std::shared_ptr<GunDetailsConfigService> service) { _detailsConfigService = std::move(service); }

    void Install(Corvel::Contexts::IContext& context) override;

    static void Register(Engine::TypeBuilder<GunDetailServiceInstaller> type) {
        type.Field("detailsConfigService", &GunDetailServiceInstaller::_detailsConfigService);
    }

private:
    std::shared_ptr<GunDetailsConfigService> _detailsConfigService;
};

} // namespace Game::Meta

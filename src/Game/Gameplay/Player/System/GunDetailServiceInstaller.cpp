#include "Game/Gameplay/Player/System/GunDetailServiceInstaller.h"

#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/System/GunDetailService.h"

namespace Game::Meta {

std::vector<std::shared_ptr<DetailData>>& GunDetailService::GetDetails(Gameplay::GunType gunType, Gameplay::GunDetailType detailType)
{
    const int gun = static_cast<int>(gunType);
    const int slot = static_cast<int>(detailType);
    if (gun < 0 || gun >= GUN_TYPE_COUNT || slot < 0 || slot >= DETAIL_TYPE_COUNT)
        throw Engine::ArgumentOutOfRangeException("No gun-detail list for gun type " + std::to_string(gun) + " and slot " +
                                                  std::to_string(slot));
    return _details[static_cast<std::size_t>(gun)].Details[static_cast<std::size_t>(slot)];
}

void GunDetailServiceInstaller::Install(Corvel::Contexts::IContext& context)
{
    // The holder is installed first (key 20); without one there is nothing to write into.
    auto configService = Corvel::Contexts::GameContextAPI::GetGameConfigService(context);
    if (configService) configService->GunDetailsConfigService = _detailsConfigService;
    Corvel::Contexts::CampContextAPI::AddGunDetailService(context, std::make_shared<GunDetailService>());
}

static const Engine::TypeRegistration<GunDetailsConfigService::ConfigsDictionary> s_configsDictionary{
    "Game::Utils::SerializedDictionary<std::string, std::shared_ptr<Game::Meta::DetailConfig>>"};
static const Engine::TypeRegistration<GunDetailsConfigService> s_configService{"Game::Meta::GunDetailsConfigService"};
static const Engine::TypeRegistration<GunDetailServiceInstaller> s_installer{"Game::Meta::GunDetailServiceInstaller"};

} // namespace Game::Meta

/*
 * Keeps gun details in two indexes, one list per gun kind and slot and one map by id, and fills
 * both when the context is installed. The installer passes its configuration to the config holder,
 * adds a still empty service to the context, then creates one detail per non-null config entry.
 * The batch goes through AddDetailsData, which files each detail with AddDetailData. Lookups by
 * kind and slot read the lists; lookups by id or by config read the map.
 */
#include "Game/Gameplay/Player/System/GunDetailServiceInstaller.h"

#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/System/GunDetailService.h"
#include "Game/Meta/Camp/CampBuildings/Armory/IGunDetailService.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

IGunDetailService::DetailsVector& GunDetailService::GetDetails(Gameplay::GunType gunType, Gameplay::GunDetailType detailType)
{
    const int gun = static_cast<int>(gunType);
    const int slot = static_cast<int>(detailType);
    if (gun < 0 || gun >= GUN_TYPE_COUNT || slot < 0 || slot >= DETAIL_TYPE_COUNT)
        throw Engine::ArgumentOutOfRangeException("No gun-detail list for gun type " + std::to_string(gun) + " and slot " +
                                                  std::to_string(slot));
    // This is the live list, not a copy: AddDetailData appends through this reference, and a
    // caller's changes stay in the service.
    return _detailsLists[static_cast<std::size_t>(gun)].Details[static_cast<std::size_t>(slot)];
}

bool GunDetailService::TryGetDetail(const std::string& id, std::shared_ptr<DetailData>& detailData) const
{
    auto found = _details.find(id);
    // A miss also overwrites the caller's pointer, with null, so no earlier value survives a
    // failed lookup.
    detailData = found == _details.end() ? nullptr : found->second;
    return found != _details.end();
}

IGunDetailService::DetailsVector GunDetailService::GetDetails(const std::vector<std::shared_ptr<DetailConfig>>& detailConfigs) const
{
    DetailsVector details;
    for (const auto& config : detailConfigs) {
        // Null configs are skipped silently and unknown ids with a warning, so the result keeps
        // the input order but can be shorter than it.
        if (!config) continue;
        std::shared_ptr<DetailData> detail;
        if (TryGetDetail(config->Id, detail))
            details.push_back(detail);
        else
            P::LogWarning(this, "Detail with " + config->Id + " is not exist in service");
    }
    return details;
}

void GunDetailService::AddDetailsData(const DetailsVector& details)
{
    for (const auto& detail : details) AddDetailData(detail);
}

void GunDetailService::AddDetailData(const std::shared_ptr<DetailData>& detail)
{
    if (!detail) return;
    // The range check in GetDetails runs before the map is written, so a detail with a bad kind or
    // slot throws and leaves both indexes unchanged.
    GetDetails(detail->GunType, detail->DetailType).push_back(detail);
    _details[detail->Id] = detail;
}

void GunDetailServiceInstaller::Install(Corvel::Contexts::IContext& context)
{
    // The holder is installed first (key 20); without one there is nothing to write into.
    auto configService = Corvel::Contexts::GameContextAPI::GetGameConfigService(context);
    if (configService) configService->GunDetailsConfigService = _detailsConfigService;
    auto service = std::make_shared<GunDetailService>();
    // Added ahead of the configuration check, so without a configuration the context still gets a
    // service, with empty lists.
    Corvel::Contexts::CampContextAPI::AddGunDetailService(context, service);
    if (!_detailsConfigService) return;
    IGunDetailService::DetailsVector details;
    for (const auto& [id, config] : _detailsConfigService->DetailsConfigs)
        if (config) details.push_back(config->CreateDetail());
    service->AddDetailsData(details);
}

static const Engine::TypeRegistration<GunDetailsConfigService::ConfigsDictionary> s_configsDictionary{
    "Game::Utils::SerializedDictionary<std::string, std::shared_ptr<Game::Meta::DetailConfig>>"};
static const Engine::TypeRegistration<GunDetailsConfigService> s_configService{"Game::Meta::GunDetailsConfigService"};
static const Engine::TypeRegistration<GunDetailServiceInstaller> s_installer{"Game::Meta::GunDetailServiceInstaller"};

} // namespace Game::Meta

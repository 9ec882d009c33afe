/*
 * Keeps a gun's details in two indexes, a list per slot and a map by id, both filled from the same
 * shared pointers by AddDetailData.
 */
#include "Game/Gameplay/Player/Squad/WeaponData.h"

#include "Engine/Core/Exceptions.h"

namespace Game::Gameplay {

void WeaponData::Construct(Gameplay::GunType gunType, const std::vector<DetailPtr>& details)
{
    GunType = gunType;
    // The maps are not cleared first, so a second call adds to what the first one filed.
    for (const auto& detail : details) AddDetailData(detail);
}

void WeaponData::AddDetailData(const DetailPtr& detail)
{
    // A null entry is dropped, because the next lines read its slot and id.
    if (!detail) return;
    TypeDetails[detail->DetailType].push_back(detail);
    AllDetails[detail->Id] = detail;
}

// The id is not looked up in AllDetails; an id already installed in the slot is overwritten.
void WeaponData::AddInstalledDetail(GunDetailType type, const std::string& detailId) { InstalledDetails[type] = detailId; }

const WeaponData::DetailPtr& WeaponData::GetDetail(const std::string& detailId) const
{
    auto found = AllDetails.find(detailId);
    if (found == AllDetails.end()) throw Engine::KeyNotFoundException("No detail '" + detailId + "' in the weapon data");
    return found->second;
}

const std::vector<WeaponData::DetailPtr>& WeaponData::GetDetails(GunDetailType type) const
{
    auto found = TypeDetails.find(type);
    // A slot's list is created with its first detail, so a slot without details throws instead of
    // giving an empty list.
    if (found == TypeDetails.end())
        throw Engine::KeyNotFoundException("No details of slot " + std::to_string(static_cast<int>(type)) + " in the weapon data");
    return found->second;
}

bool WeaponData::TryGetDetail(const std::string& detailId, DetailPtr& detail) const
{
    auto found = AllDetails.find(detailId);
    // A miss also overwrites the caller's pointer, with null.
    detail = found == AllDetails.end() ? nullptr : found->second;
    return found != AllDetails.end();
}

} // namespace Game::Gameplay

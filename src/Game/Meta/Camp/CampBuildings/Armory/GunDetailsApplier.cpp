#include "Game/Meta/Camp/CampBuildings/Armory/GunDetailsApplier.h"

#include <memory>

#include "Game/Gameplay/Player/Squad/HeroesData.h"

namespace Game::Meta {

void GunDetailsApplier::CreateDetailData(Gameplay::HeroesData& heroes) {
    for (const auto& hero : heroes.Data) {
        if (!hero || !hero->WeaponData) continue;
        auto& weapon = *hero->WeaponData;
        for (const auto& [slot, id] : weapon.InstalledDetails) {
            std::shared_ptr<DetailData> existing;
            if (weapon.TryGetDetail(id, existing)) continue;
            auto detail = std::make_shared<DetailData>();
            detail->Id = id;
            detail->DetailType = slot;
            detail->GunType = weapon.GunType;
            weapon.AddDetailData(detail);
        }
    }
}

} // namespace Game::Meta

#pragma once

#include <memory>

#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalSaveData.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace Game::Meta {

// "HospitalSaveData" over the camp's infirmary (camp key 41). Loads after the building levels,
// so the slots are first made usable by the loaded level, then given their saved heroes.
class HospitalSaveLoader : public Modules::SaveSystem::SaveLoader<HospitalSaveData, HospitalBuilding> {
protected:
    void SetupData(HospitalBuilding& building, const HospitalSaveData& data) override;
    HospitalSaveData ConvertToData(HospitalBuilding& building) override;
    std::shared_ptr<HospitalBuilding> GetService() override;
};

} // namespace Game::Meta

#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampBuildings/Armory/CheckDetailUpgradeData.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailUpgradeCondition.h"

namespace Game::Meta {

class DetailData;
class Inventory;

// Upgrades a hero's gun detail with materials from the camp storage only (camp key 40).
class UpgradeDetailController : public Engine::Component {
public:
    // False at the maximum level, without a config or a table entry at the level (check stays
    // none), or when a material is short; every material of the entry is listed in the check.
    bool CanUpgrade(const DetailData& detailData, std::shared_ptr<CheckDetailUpgradeData>& check) const;
    bool CheckMaterial(const DetailUpgradeCondition& condition, CheckItemUpgradeData& data) const;
    // Takes the materials of the current level's entry, raises the level and saves.
    bool TryUpgrade(const std::string& heroId, const std::string& detailId);
    // Debug: the level without materials or a save.
    void SetLevel(const std::string& heroId, const std::string& detailId, int level);

    // Wiring done in code instead of at scene start.
    void SetStorage(const std::shared_ptr<Inventory>& storage) { _storage = storage; }

    static void Register(Engine::TypeBuilder<UpgradeDetailController> type) { (void)type; }

protected:
    void Start() override;

private:
    std::shared_ptr<DetailData> FindDetail(const std::string& heroId, const std::string& detailId) const;

    std::weak_ptr<Inventory> _storage;
};

} // namespace Game::Meta

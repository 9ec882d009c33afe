#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Gameplay/Player/Squad/GunType.h"
#include "Game/Gameplay/Player/Weapon/GunDetailType.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailUpgrade.h"
#include "Game/Meta/Camp/CampBuildings/Armory/EntityStat.h"
#include "Game/Meta/Inventory/Items/ItemRarity.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Meta {

// One hero's copy of one gun detail: which detail, its slot, gun kind and rarity, its level and
// the stat values of that level (the i-th upgrade writes the i-th stat).
class DetailData : public virtual Engine::Object {
public:
    std::string Id;
    std::shared_ptr<Corvel::Elements::ReactiveVariable<int>> Level = std::make_shared<Corvel::Elements::ReactiveVariable<int>>(1);
    int MaxLevel = 20;
    ItemRarity Rare = ItemRarity::Common;
    Gameplay::GunDetailType DetailType = Gameplay::GunDetailType::Barrel;
    Gameplay::GunType GunType = Gameplay::GunType::ShootGun;
    std::vector<std::shared_ptr<EntityStat>> DetailStats;
    std::vector<std::shared_ptr<DetailUpgrade>> DetailUpgrades;

    bool IsMaxLevel() const { return Level->Value() >= MaxLevel; }

    void AddStat(std::shared_ptr<EntityStat> stat) { DetailStats.push_back(std::move(stat)); }
    // Stores the level, then every stat takes its own table value of it (clamped per stat).
    void SetLevel(int level);
    // One level more, unchecked: the caller has checked IsMaxLevel.
    void LevelUp();
};

} // namespace Game::Meta

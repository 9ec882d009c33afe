#pragma once

// The armory's data and views as the armory tests and benchmarks build them by hand.

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Collections/Dictionary.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Weapon/GunDetailSetupBehaviour.h"
#include "Game/Gameplay/Player/Weapon/GunDetailType.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailUpgradeConfig.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveStatActionType.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace ArmoryTesting {

// A stat whose level values are given by hand (level 1 first).
inline std::shared_ptr<Game::Meta::DetailUpgradeConfig> Stat(int valueId, std::vector<float> levels,
                                                             ReactiveStatActionType action = ReactiveStatActionType::Sum, int statId = 25) {
    auto stat = std::make_shared<Game::Meta::DetailUpgradeConfig>(valueId, statId, action);
    stat->UseManual = true;
    stat->SetMaxLevel(static_cast<int>(levels.size()));
    stat->ManualTable()._levels = std::move(levels);
    return stat;
}

// A detail template: a scene entity whose installer gives it its slot.
inline std::shared_ptr<Engine::ObjectTemplate> DetailPrefab(Game::Gameplay::GunDetailType slot) {
    auto root = Engine::Json::parse(R"({"name": "Detail",
        "components": [{"$type": "Corvel::Entities::SceneEntity", "installPipeline": [{"$ref": "installer"}]},
                       {"$type": "Corvel::Entities::SceneEntityInstaller", "$id": "installer",
                        "installers": [{"$type": "Game::Gameplay::GunDetailInstaller"}]}]})");
    root["components"][1]["installers"][0]["gunDetailType"] = static_cast<int>(slot);
    auto prefab = std::make_shared<Engine::ObjectTemplate>();
    prefab->SetRoot(root);
    return prefab;
}

// What a gun holds to install raised details: the slots and the setup behaviour on its action
// (the gun is initialised by its owner).
inline void HoldDetails(Corvel::Entities::IEntity& gun) {
    using Corvel::Entities::EntityPtr;
    Corvel::Objects::WeaponAPI::AddGunDetails(gun, std::make_shared<Engine::Dictionary<Game::Gameplay::GunDetailType, EntityPtr>>());
    Corvel::Objects::WeaponAPI::AddSetupGunDetailAction(gun, std::make_shared<Corvel::Elements::Event<EntityPtr>>());
    gun.AddBehaviour(std::make_shared<Game::Gameplay::GunDetailSetupBehaviour>());
}

// The armory's stat panel: the damage text, a row template (name, value, bar) and the preview gun.
inline constexpr const char* WEAPON_VIEW = R"({"name": "WeaponView", "components": [{"$type": "Game::Meta::ArmoryWeaponView",
        "PreviewWeapon": {"$ref": "gun"}, "damageText": {"$ref": "damage"}, "statContainer": {"$ref": "rows"},
        "statTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Row", "components": [
            {"$type": "Game::Meta::WeaponStatView", "text": {"$ref": "name"}, "valueText": {"$ref": "value"}, "progressBar": {"$ref": "bar"}},
            {"$type": "Engine::UI::Text", "$id": "name"}],
            "children": [{"name": "Value", "components": [{"$type": "Engine::UI::Text", "$id": "value"}]},
                         {"name": "Bar", "components": [{"$type": "Modules::BaseUI::ImageProgressBar", "$id": "bar", "progressImage": {"$ref": "fill"}},
                                                        {"$type": "Engine::UI::Image", "$id": "fill"}]}]}}}],
        "children": [{"name": "Damage", "components": [{"$type": "Engine::UI::Text", "$id": "damage"}]}, {"name": "Rows", "transform": {"$id": "rows"}},
                     {"name": "Gun", "components": [{"$type": "Corvel::Entities::SceneEntity", "$id": "gun"}]}]})";

} // namespace ArmoryTesting

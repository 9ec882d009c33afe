/*
 * Builds a gun detail by instantiating the configured prefab, writing the id on it and giving it
 * one value and one effect for each upgrade entry. Value and effect are tied together by the same
 * ValueId. No weapon is touched here: an effect acts only once its Apply is called with one.
 */
#include "Game/Gameplay/Player/Weapon/GunDetailUseCases.h"

#include "Engine/Core/GameObject.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Weapon/FloatStatDetailEffect.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Gameplay {

using Corvel::Objects::CoreAPI;
using Corvel::Objects::WeaponAPI;

std::shared_ptr<Corvel::Entities::SceneEntity> GunDetailUseCases::CreateDetail(const Meta::DetailConfig& config) {
    if (!config.DetailPrefab) {
        P::LogError("Detail config '" + config.Id + "' has no detail prefab");
        return nullptr;
    }
    const auto object = config.DetailPrefab->Instantiate();
    const auto detail = object ? object->GetComponent<Corvel::Entities::SceneEntity>() : nullptr;
    if (!detail) {
        P::LogError("Detail prefab of '" + config.Id + "' has no scene entity");
        return nullptr;
    }
    detail->Install(); // an inactive template installs only when asked
    if (const auto id = CoreAPI::GetID(*detail)) id->SetValue(config.Id);
    else CoreAPI::AddID(*detail, std::make_shared<Corvel::Elements::ReactiveVariable<std::string>>(config.Id));

    auto effects = WeaponAPI::GetGunDetailEffects(*detail);
    if (!effects) {
        effects = std::make_shared<Engine::List<std::shared_ptr<IDetailEffect>>>();
        WeaponAPI::SetGunDetailEffects(*detail, effects);
    }
    // An effect list that came with the template is emptied, or its entries would stand beside the
    // configured ones.
    effects->clear();
    for (const auto& upgrade : config.DetailUpgradeConfigs) {
        if (!upgrade) continue;
        // The value has to be on the detail before the effect is applied, since
        // FloatStatDetailEffect::Apply looks it up by this id and gives up when it finds none.
        detail->AddValue(upgrade->ValueId, std::make_shared<Corvel::Elements::ReactiveFloat>(0.0f));
        effects->push_back(std::make_shared<FloatStatDetailEffect>(upgrade->ValueId, upgrade->StatId, upgrade->StatActionType));
    }
    return detail;
}

} // namespace Game::Gameplay

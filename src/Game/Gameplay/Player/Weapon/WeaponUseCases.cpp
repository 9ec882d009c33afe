/*
 * Mounts a gun on its owner and keeps the gun's detail map, the details' parent links and their
 * effects in step. A swap goes through ApplyGunDetail: the old detail of that type leaves the map,
 * has its effects cancelled and its object destroyed, and then the new one is stored, parented and
 * applied. State lives in components fetched through the API classes, and a missing component
 * usually skips just its own step. The magazine helpers read or change the cartridge counters and
 * touch no details.
 */
#include "Game/Gameplay/Player/Weapon/WeaponUseCases.h"

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Weapon/AnimatorDispatcherProvider.h"
#include "Game/Gameplay/Player/Weapon/WeaponBuilderUseCases.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"

namespace Game::Gameplay {

using Corvel::Objects::CoreAPI;
using Corvel::Objects::VisualAPI;
using Corvel::Objects::WeaponAPI;

void WeaponUseCases::SetupGun(IEntity& owner, const EntityPtr& gun) {
    if (!gun) return;
    const auto gunRoot = CoreAPI::GetTransform(*gun);
    const auto handPoint = WeaponAPI::GetGunPoint(owner);
    WeaponAPI::AddIsInfinityAmmo(*gun, std::make_shared<Corvel::Elements::ReactiveBool>(false));
    // The gun is moved only when both transforms exist; the remaining set-up runs either way.
    // Without an initial position the local position stays as parenting left it.
    if (gunRoot && handPoint) {
        gunRoot->SetParent(handPoint);
        gunRoot->SetLocalEulerAngles(Engine::Vector3::Zero());
        if (const auto initPosition = WeaponAPI::GetInitGunPosition(owner)) gunRoot->SetLocalPosition(initPosition->Value());
    }
    if (const auto aim = WeaponAPI::GetGunAimTransform(owner)) WeaponAPI::AddGunAimTransform(*gun, aim);
    EquipWeapon(owner, gun);
    SynchronizeAnimatorDispatchers(owner, *gun);
    WeaponBuilderUseCases::SetupGunLimbTarget(*gun);
}

void WeaponUseCases::EquipWeapon(IEntity& player, const EntityPtr& weapon) {
    if (const auto slot = WeaponAPI::GetWeapon(player)) slot->SetValue(weapon);
}

void WeaponUseCases::SynchronizeAnimatorDispatchers(IEntity& player, IEntity& gun) {
    const auto target = VisualAPI::GetAnimatorDispatcher(gun);
    if (!target) return;
    gun.AddBehaviour(std::make_shared<AnimatorDispatcherProvider>(VisualAPI::GetGunAnimatorDispatcher(player), target));
}

void WeaponUseCases::ApplyGunDetail(const EntityPtr& gun, const EntityPtr& detail) {
    if (!gun || !detail) return;
    // Removal must come first: once AddDetail overwrites the map entry, the old detail can no
    // longer be found by type to cancel its effects.
    RemoveDetailOfType(*detail, *gun);
    AddDetail(detail, gun);
}

void WeaponUseCases::AddDetail(const EntityPtr& detail, const EntityPtr& gun) {
    if (!gun || !detail) return;
    const auto details = WeaponAPI::GetGunDetails(*gun);
    const auto type = WeaponAPI::GetGunDetailType(*detail);
    // A detail without a type is not stored, yet it is still parented and its effects still run.
    // Effects come last, so they find the map and the parent link already updated.
    if (details && type) (*details)[type->Value()] = detail;
    CoreAPI::SetEntityParent(*detail, gun);
    ApplyDetailEffects(*gun, *detail);
}

void WeaponUseCases::RemoveDetailOfType(IEntity& detail, IEntity& gun) {
    const auto details = WeaponAPI::GetGunDetails(gun);
    const auto type = WeaponAPI::GetGunDetailType(detail);
    if (!details || !type) return;
    auto found = details->find(type->Value());
    if (found == details->end()) return;
    // Copied before the erase, which invalidates the iterator. The entry is already gone from the
    // map when the old detail's effects are cancelled.
    const EntityPtr removed = found->second;
    details->erase(found);
    if (removed) RemoveDetail(*removed, gun);
}

// Leaves the detail map alone; both callers erase the entry themselves.
void WeaponUseCases::RemoveDetail(IEntity& detail, IEntity& gun) {
    CancelDetailEffects(gun, detail);
    if (const auto root = CoreAPI::GetTransform(detail)) {
        if (auto object = root->GameObject()) Engine::Destroy(object);
    }
}

void WeaponUseCases::RemoveAllDetails(IEntity& gun) {
    const auto details = WeaponAPI::GetGunDetails(gun);
    if (!details) return;
    // The loop erases from the live map, which would invalidate an iterator over it, so it walks a
    // copy. Here each entry is erased after its effects are cancelled, the reverse of
    // RemoveDetailOfType.
    const std::vector<std::pair<GunDetailType, EntityPtr>> copy(details->begin(), details->end());
    for (const auto& [type, detail] : copy) {
        if (detail) RemoveDetail(*detail, gun);
        details->erase(type);
    }
}

void WeaponUseCases::ApplyDetailEffects(IEntity& gun, IEntity& detail) {
    const auto effects = WeaponAPI::GetGunDetailEffects(detail);
    if (!effects) return;
    // The copy shares ownership of the effects, so an effect may change the detail's list while it
    // runs without breaking the loop.
    const std::vector<std::shared_ptr<IDetailEffect>> copy(effects->begin(), effects->end());
    for (const auto& effect : copy)
        if (effect) effect->Apply(gun, detail);
}

void WeaponUseCases::CancelDetailEffects(IEntity& gun, IEntity& detail) {
    const auto effects = WeaponAPI::GetGunDetailEffects(detail);
    if (!effects) return;
    // Effects are cancelled in list order, first to last, and not in reverse of their application.
    const std::vector<std::shared_ptr<IDetailEffect>> copy(effects->begin(), effects->end());
    for (const auto& effect : copy)
        if (effect) effect->Cancel(gun, detail);
}

std::string_view WeaponUseCases::GetDetailName(const IEntity& detail) {
    const auto type = WeaponAPI::GetGunDetailType(detail);
    if (!type) return DEFAULT_DETAIL_NAME;
    switch (type->Value()) {
        case GunDetailType::Barrel: return BARREL_DETAIL_NAME;
        case GunDetailType::Handle: return HANDLE_DETAIL_NAME;
        case GunDetailType::Magazine: return MAGAZINE_DETAIL_NAME;
        case GunDetailType::Device: return DEVICE_DETAIL_NAME;
    }
    // Reached for a type value outside the four cases.
    return DEFAULT_DETAIL_NAME;
}

bool WeaponUseCases::HasPatrons(const IEntity& weapon) {
    const auto count = WeaponAPI::GetPatronMagazineCount(weapon);
    // A weapon without a counter counts as empty.
    return count && count->Value() > 0;
}

void WeaponUseCases::TakePatron(Corvel::Elements::IReactiveVariable<int>& patronsCount) {
    // At zero or below nothing is written at all, so SetValue is not called.
    if (patronsCount.Value() > 0) patronsCount.SetValue(patronsCount.Value() - 1);
}

bool WeaponUseCases::IsFullPatrons(const IEntity& weapon) {
    const auto count = WeaponAPI::GetPatronMagazineCount(weapon);
    const auto capacity = WeaponAPI::GetMaxPatronMagazineCount(weapon);
    // Without a counter or a capacity the magazine is never reported full.
    if (!count || !capacity) return false;
    return count->Value() >= capacity->Value();
}

} // namespace Game::Gameplay

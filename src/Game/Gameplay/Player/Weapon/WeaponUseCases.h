#pragma once

#include <string_view>

#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

// Attaches a weapon to its hero and installs, replaces and removes the weapon's gun details.
class WeaponUseCases {
public:
    WeaponUseCases() = delete;

    // The scene-object names of installed details, by detail type.
    static constexpr std::string_view BARREL_DETAIL_NAME = "BarrelDetail";
    static constexpr std::string_view HANDLE_DETAIL_NAME = "HandleDetail";
    static constexpr std::string_view MAGAZINE_DETAIL_NAME = "MagazineDetail";
    static constexpr std::string_view DEVICE_DETAIL_NAME = "DeviceDetail";
    static constexpr std::string_view DEFAULT_DETAIL_NAME = "DefaultDetailName";

    using IEntity = Corvel::Entities::IEntity;
    using EntityPtr = Corvel::Entities::EntityPtr;

    // Puts the gun into the owner's hand, gives it the owner's aim transform and an infinite-ammo
    // flag (both kept when present, so a second set-up after a revive is harmless), equips it and
    // links the owner's gun animator events and hand targets to it.
    static void SetupGun(IEntity& owner, const EntityPtr& gun);
    static void EquipWeapon(IEntity& player, const EntityPtr& weapon);
    // When the gun has a dispatcher, every event of the owner's gun-animator dispatcher reaches it.
    static void SynchronizeAnimatorDispatchers(IEntity& player, IEntity& gun);

    static void ApplyGunDetail(const EntityPtr& gun, const EntityPtr& detail);
    // Stores the detail under its type (replacing the entry), makes the gun its parent and applies
    // its effects.
    static void AddDetail(const EntityPtr& detail, const EntityPtr& gun);
    // Removes the gun's detail of the same type as `detail`, when there is one.
    static void RemoveDetailOfType(IEntity& detail, IEntity& gun);
    // Cancels the detail's effects, then destroys its scene object.
    static void RemoveDetail(IEntity& detail, IEntity& gun);
    static void RemoveAllDetails(IEntity& gun);
    static void ApplyDetailEffects(IEntity& gun, IEntity& detail);
    static void CancelDetailEffects(IEntity& gun, IEntity& detail);
    static std::string_view GetDetailName(const IEntity& detail);

    // A cartridge in the magazine; the magazine at or above its capacity.
    static bool HasPatrons(const IEntity& weapon);
    static bool IsFullPatrons(const IEntity& weapon);
    // One cartridge out of the magazine; an empty magazine stays at 0.
    static void TakePatron(Corvel::Elements::IReactiveVariable<int>& patronsCount);
};

} // namespace Game::Gameplay

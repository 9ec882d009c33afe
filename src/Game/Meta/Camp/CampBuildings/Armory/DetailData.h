#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Game/Gameplay/Player/Squad/GunType.h"
#include "Game/Gameplay/Player/Weapon/GunDetailType.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Meta {

// One hero's copy of one gun detail: which detail, its slot and gun kind, and its level.
class DetailData : public virtual Engine::Object {
public:
    std::string Id;
    std::shared_ptr<Corvel::Elements::ReactiveVariable<int>> Level = std::make_shared<Corvel::Elements::ReactiveVariable<int>>(1);
    int MaxLevel = 20;
    Gameplay::GunDetailType DetailType = Gameplay::GunDetailType::Barrel;
    Gameplay::GunType GunType = Gameplay::GunType::ShootGun;

    bool IsMaxLevel() const { return Level->Value() >= MaxLevel; }
};

} // namespace Game::Meta

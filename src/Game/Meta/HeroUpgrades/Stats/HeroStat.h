#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroUpgradeId.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveStatActionType.h"

namespace Corvel::Entities {
class IEntity;
}

namespace Game::Meta::HeroUpgrades {

// One upgradeable number of a hero record: the sum of its Sum upgrades times the product of its
// Multiply upgrades, pushed into one float value of the live hero entity.
class HeroStat : public virtual Engine::Object {
public:
    HeroStat(HeroUpgradeId valueId, int entityValueId, ReactiveStatActionType actionType);

    HeroUpgradeId ValueId() const { return _valueId; }
    const std::shared_ptr<ReactiveFloatStat>& Stat() const { return _stat; }
    int EntityValueId() const { return _entityValueId; }
    ReactiveStatActionType StatActionType() const { return _statActionType; }

    // An entity stat under the key takes this stat as a live member (once); a float variable
    // there gets a copy of the current value; anything else is left alone.
    void ApplyStat(Corvel::Entities::IEntity& entity) const;
    // Undoes ApplyStat: removes the live membership, or resets a plain float variable to 1.
    void CancelStat(Corvel::Entities::IEntity& entity) const;

private:
    HeroUpgradeId _valueId;
    std::shared_ptr<ReactiveFloatStat> _stat = std::make_shared<ReactiveFloatStat>();
    int _entityValueId;
    ReactiveStatActionType _statActionType;
};

} // namespace Game::Meta::HeroUpgrades

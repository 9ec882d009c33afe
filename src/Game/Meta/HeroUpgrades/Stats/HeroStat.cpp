/*
 * Links a stat from a hero's record to the value a live entity holds under the same key, and takes
 * it off again. Both directions look for a reactive stat first and a plain float variable second;
 * keep that order equal in both, or a cancel would not undo what the apply did.
 */
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"

#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Meta::HeroUpgrades {

HeroStat::HeroStat(HeroUpgradeId valueId, int entityValueId, ReactiveStatActionType actionType)
    : _valueId(valueId), _entityValueId(entityValueId), _statActionType(actionType) {}

void HeroStat::ApplyStat(Corvel::Entities::IEntity& entity) const {
    if (_entityValueId == 0) return;
    if (auto entityStat = entity.GetValue<ReactiveFloatStat>(_entityValueId)) {
        // Applying twice adds one member, so a Sum stat of 10 contributes 10 and not 20.
        if (!entityStat->Contains(_stat, _statActionType)) entityStat->Append(_stat, _statActionType);
        return;
    }
    // A plain variable holds a snapshot, so later upgrades reach it only through another
    // ApplyStat.
    if (auto variable = entity.GetValue<Corvel::Elements::IReactiveVariable<float>>(_entityValueId))
        variable->SetValue(_stat->Value());
}

void HeroStat::CancelStat(Corvel::Entities::IEntity& entity) const {
    if (auto entityStat = entity.GetValue<ReactiveFloatStat>(_entityValueId)) {
        entityStat->Remove(_stat, _statActionType);
        return;
    }
    if (auto variable = entity.GetValue<Corvel::Elements::IReactiveVariable<float>>(_entityValueId))
        variable->SetValue(1.0f);
}

} // namespace Game::Meta::HeroUpgrades

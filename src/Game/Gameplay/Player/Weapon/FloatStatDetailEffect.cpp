/*
 * Links one float value held by a detail to one float stat of the weapon. Apply hands the detail's
 * value object to the stat, and Cancel looks up the same two ids to take that object out again.
 * The registrations at the end enter the effect and its base types in the engine's type registry.
 */
#include "Game/Gameplay/Player/Weapon/FloatStatDetailEffect.h"

#include <string>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Member = std::shared_ptr<Corvel::Elements::IConst<float>>;

void FloatStatDetailEffect::Apply(IEntity& weapon, IEntity& detail) {
    const Member member = detail.GetValue<Corvel::Elements::IConst<float>>(ValueId);
    if (!member) {
        P::LogError("Detail '" + detail.Name() + "' has no float value " + std::to_string(ValueId));
        return;
    }
    // Only an empty key gets a new stat; a value of another type stays in place and ends in the
    // error below.
    if (!weapon.HasValue(StatId)) weapon.AddValue(StatId, std::make_shared<ReactiveFloatStat>());
    const auto stat = weapon.GetValue<IReactiveStat<float>>(StatId);
    if (!stat) {
        P::LogError("Weapon '" + weapon.Name() + "' value " + std::to_string(StatId) + " is not a float stat");
        return;
    }
    stat->Append(member, StatActionType);
}

void FloatStatDetailEffect::Cancel(IEntity& weapon, IEntity& detail) {
    const Member member = detail.GetValue<Corvel::Elements::IConst<float>>(ValueId);
    const auto stat = weapon.GetValue<IReactiveStat<float>>(StatId);
    // An Apply that returned early appended nothing, so a missing value or stat is passed over
    // here without an error.
    if (member && stat) stat->Remove(member, StatActionType);
}

static const Engine::TypeRegistration<IDetailEffect> s_detailEffect{"Game::Gameplay::IDetailEffect"};
static const Engine::TypeRegistration<BaseReactiveStatDetailEffect> s_baseEffect{"Game::Gameplay::BaseReactiveStatDetailEffect"};
static const Engine::TypeRegistration<FloatStatDetailEffect> s_floatEffect{"Game::Gameplay::FloatStatDetailEffect", [](auto type) {
    type.template Base<BaseReactiveStatDetailEffect>();
}};

} // namespace Game::Gameplay

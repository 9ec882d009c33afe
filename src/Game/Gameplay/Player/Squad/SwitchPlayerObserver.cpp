/*
 * Points enemies that already have a target at the hero who has just become active. Init
 * subscribes to the squad's signal and keeps a raw pointer to the context, which must therefore
 * stay alive while the signal can fire; Dispose unsubscribes.
 */
#include "Game/Gameplay/Player/Squad/SwitchPlayerObserver.h"

#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Game/Gameplay/Player/Squad/Squad.h"

namespace Game::Gameplay {

using Corvel::Contexts::GameContextAPI;

void SwitchPlayerObserver::Init(Corvel::Contexts::IContext& context)
{
    _context = &context;
    if (auto squad = GameContextAPI::GetSquad(context)) squad->OnActiveHeroChanged.Subscribe(Callback());
}

void SwitchPlayerObserver::Dispose(Corvel::Contexts::IContext& context)
{
    if (auto squad = GameContextAPI::GetSquad(context)) squad->OnActiveHeroChanged.Unsubscribe(Callback());
}

void SwitchPlayerObserver::OnActiveHeroChanged(int, Squad::SquadHeroPtr, Squad::SquadHeroPtr next)
{
    if (!_context || !next) return;
    auto enemies = GameContextAPI::GetEnemyService(*_context);
    if (!enemies) return;
    const std::vector<EnemyService::EntityPtr> active = enemies->ActiveEnemies(); // a retarget may change the set
    for (const auto& enemy : active) {
        if (!enemy) continue;
        auto target = Corvel::Objects::AIAPI::GetTargetEntity(*enemy);
        // An enemy without a current target is left alone, so a hero switch does not rouse it.
        // Whatever the others were aiming at is replaced, not just the previous hero.
        if (!target || !target->Value()) continue;
        target->SetValue(next->Hero);
        if (auto first = Corvel::Objects::AIAPI::GetIsFirstFindTarget(*enemy)) first->SetValue(false);
    }
}

} // namespace Game::Gameplay

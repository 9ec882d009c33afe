/*
 * Ties the squad's death and revive signals to the interface around the game. OnStartGame finds
 * the squad through the game context and subscribes, and OnFinishGame undoes that on the same
 * squad. The two handlers mirror each other for input, HUD and quest tracker, looking each one up
 * again when the signal arrives.
 */
#include "Game/Gameplay/Player/Death/SquadDeathObserver.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Gameplay/Player/UI/LoseViewPresenter.h"
#include "Game/Meta/Quests/QuestTrackerView.h"

namespace Game::Gameplay {

using Corvel::Contexts::GameContextAPI;
using Callback = Engine::Action<>;

void SquadDeathObserver::OnStartGame()
{
    auto context = Core::Player::GameContext::Instance();
    auto squad = context ? GameContextAPI::GetSquad(*context) : nullptr;
    // Without a squad nothing is subscribed and _squad stays empty, so OnFinishGame has nothing to
    // undo.
    if (!squad) return;
    squad->OnDeath.Subscribe(Callback::Bind<&SquadDeathObserver::OnSquadDeath>(this));
    squad->OnRevive.Subscribe(Callback::Bind<&SquadDeathObserver::OnSquadRevived>(this));
    _squad = squad;
}

void SquadDeathObserver::OnFinishGame()
{
    // Uses the remembered squad, not the context's, because the subscriptions sit on that one. If
    // it is already gone, they went with it.
    auto squad = _squad.lock();
    _squad.reset();
    if (!squad) return;
    squad->OnDeath.Unsubscribe(Callback::Bind<&SquadDeathObserver::OnSquadDeath>(this));
    squad->OnRevive.Unsubscribe(Callback::Bind<&SquadDeathObserver::OnSquadRevived>(this));
}

void SquadDeathObserver::OnSquadDeath()
{
    auto context = Core::Player::GameContext::Instance();
    // Without a context the save is skipped as well. Past this point each part is tested by
    // itself, so a missing view does not stop the others or the save.
    if (!context) return;
    if (auto presenter = GameContextAPI::GetLoseViewPresenter(*context)) presenter->ShowLoseView();
    (void)App::SaveSystem::AppSaver::Save();
    if (auto input = GameContextAPI::GetPlayerInputHandler(*context)) input->Deactivate();
    if (auto hud = GameContextAPI::GetHudView(*context)) hud->Hide();
    if (auto tracker = GameContextAPI::GetQuestTrackerView(*context)) tracker->Hide();
}

void SquadDeathObserver::OnSquadRevived()
{
    auto context = Core::Player::GameContext::Instance();
    if (!context) return;
    // Turns back on what OnSquadDeath turned off; the lose view is not touched here.
    if (auto input = GameContextAPI::GetPlayerInputHandler(*context)) input->Activate();
    if (auto hud = GameContextAPI::GetHudView(*context)) hud->Show();
    if (auto tracker = GameContextAPI::GetQuestTrackerView(*context)) tracker->Show();
}

static const Engine::TypeRegistration<SquadDeathObserver> s_type{"Game::Gameplay::SquadDeathObserver"};

} // namespace Game::Gameplay

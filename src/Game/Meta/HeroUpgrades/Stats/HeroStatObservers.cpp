/*
 * Copies the hit points of live heroes into their records as they change. OnStartGame fetches the
 * squad and the heroes controller, listens for hero changes and creates an observer for each slot.
 * A hero change then rebinds that slot's observer, and its subscription carries each new value to
 * the record found by hero id. Before OnStartGame there is no squad and the slots hold null.
 */
#include "Game/App/LoadSceneService.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroesStatsObserver.h"

namespace Game::Meta::HeroUpgrades {

using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::HeroesContextAPI;

namespace {

// Subscribing and unsubscribing both build their action here, so the pair names the same method
// and the same observer.
Engine::Action<float> HitPointsChanged(HeroStatObserver* observer) {
    return Engine::Action<float>::Bind<&HeroStatObserver::OnHitPointsValueChanged>(observer);
}

} // namespace

HeroStatObserver::HeroStatObserver(std::shared_ptr<Gameplay::HeroesController> heroesController)
    : _heroesController(std::move(heroesController)) {}

// The action is bound to a raw pointer, so the subscription has to end before the observer does.
HeroStatObserver::~HeroStatObserver() { Unbind(); }

void HeroStatObserver::Unbind() {
    if (_hitPoints) _hitPoints->Unsubscribe(HitPointsChanged(this));
    _hitPoints = nullptr;
}

void HeroStatObserver::SetHero(const std::shared_ptr<Corvel::Entities::IEntity>& hero, const std::string& heroId) {
    _heroId = heroId;
    // The old variable is released before the new one is bound; otherwise the previous hero's
    // changes would be written under the new id.
    Unbind();
    _heroEntity = hero;
    if (!hero) return;
    if (Corvel::Objects::LifeAPI::TryGetHitPoints(*hero, _hitPoints) && _hitPoints)
        _hitPoints->Subscribe(HitPointsChanged(this));
}

void HeroStatObserver::OnHitPointsValueChanged(float hitPoints) {
    if (!_heroesController) return;
    // The record is looked up at each change instead of being kept, and an id without a record is
    // skipped.
    if (auto heroData = _heroesController->GetHeroData(_heroId)) heroData->CommonStats->HitPoints->SetValue(hitPoints);
}

HeroesStatsObserver::~HeroesStatsObserver() {
    if (_squad)
        _squad->OnHeroChanged.Unsubscribe(
            Engine::Action<int, std::string>::Bind<&HeroesStatsObserver::OnHeroChanged>(this));
}

void HeroesStatsObserver::OnStartGame() {
    auto context = Core::Player::GameContext::Instance();
    if (!context) return;
    HeroesContextAPI::TryGetHeroesController(*context, _heroesController);
    GameContextAPI::TryGetSquad(*context, _squad);
    if (_squad)
        _squad->OnHeroChanged.Subscribe(Engine::Action<int, std::string>::Bind<&HeroesStatsObserver::OnHeroChanged>(this));
    // Heroes already in the squad sent their signal before this subscription, so the handler is
    // called by hand for slots 0 to 2. It ignores its id argument, which is why an empty one will
    // do.
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        _heroStatObservers[static_cast<size_t>(slot)] = std::make_shared<HeroStatObserver>(_heroesController);
        OnHeroChanged(slot, {});
    }
    if (App::LoadSceneService::IsCampScene()) {
        // This replaces the observer made in the loop, so slot 0 follows the player even when the
        // squad has no hero there.
        _heroStatObservers[0] = std::make_shared<HeroStatObserver>(_heroesController);
        std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>> player;
        if (GameContextAPI::TryGetPlayer(*context, player) && player)
            _heroStatObservers[0]->SetHero(player->Value(), Gameplay::HeroesId::Roman);
    }
}

void HeroesStatsObserver::OnHeroChanged(int slotIndex, std::string) {
    if (!_squad || slotIndex < 0 || slotIndex >= SLOT_COUNT) return;
    std::shared_ptr<Gameplay::SquadHero> squadHero;
    // A slot without a hero ends here, and its observer keeps its present binding.
    if (!_squad->TryGetHero(slotIndex, squadHero) || !squadHero) return;
    if (auto& observer = _heroStatObservers[static_cast<size_t>(slotIndex)]) observer->SetHero(squadHero->Hero, squadHero->Id);
}

} // namespace Game::Meta::HeroUpgrades

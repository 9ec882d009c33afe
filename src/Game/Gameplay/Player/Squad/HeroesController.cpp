/*
 * Keeps the hero roster and answers questions about it by scanning the record vector from the
 * front, skipping null entries. Squad membership and order live in the records themselves, as
 * InSquad and SquadIndex, so every edit here is a change to a shared record. SetData takes a
 * roster and at once runs Spawn, which hands the squad's ids, sorted by index, to the player
 * spawner. Update advances reload timers frame by frame, and HeroesDebug reaches the same records
 * through a weak reference to the controller.
 */
#include "Game/Gameplay/Player/Squad/HeroesController.h"

#include <algorithm>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Vector3.h"
#include "Game/App/LoadSceneService.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/Squad/HeroesDebug.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/Gameplay/Player/Squad/PlayerSpawner.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/HeroUpgrades/Core/Controllers/HeroStatsController.h"
#include "Game/Utils/P.h"

namespace Game::Gameplay {

using GameContextAPI = Corvel::Contexts::GameContextAPI;

void HeroesController::SetData(std::shared_ptr<Gameplay::HeroesData> heroesData)
{
    Game::P::Log("HEROES CONTROLLER: Set heroes data and spawn");
    // A null roster becomes an empty one, so _heroesData is never null and the loops below can
    // dereference it unchecked. It has to be stored before Spawn, which reads it.
    _heroesData = heroesData ? std::move(heroesData) : std::make_shared<Gameplay::HeroesData>();
    Spawn();
}

void HeroesController::Spawn()
{
    auto context = Core::Player::GameContext::Instance();
    if (!context) return;
    auto spawner = GameContextAPI::GetPlayerSpawner(*context);
    if (!spawner) return;
    // The camp ignores the squad flags. The zero vector is no real place here:
    // PlayerSpawner::Spawn takes it as a request for its spawn point, and slot 0 makes Roman the
    // player.
    if (App::LoadSceneService::IsCampScene())
        spawner->Spawn(HeroesId::Roman, 0, Engine::Vector3::Zero());
    else
        spawner->SpawnSquad(GetDataSquadHeroes());
}

HeroesController::HeroDataPtr HeroesController::GetHeroData(const std::string& heroId) const
{
    for (const auto& heroData : _heroesData->Data)
        if (heroData && heroData->Id == heroId) return heroData;
    return nullptr;
}

// On a miss heroData is overwritten with null, so a caller cannot keep an earlier value in it.
bool HeroesController::TryGetHeroData(const std::string& heroId, HeroDataPtr& heroData) const
{
    heroData = GetHeroData(heroId);
    return heroData != nullptr;
}

bool HeroesController::TryGetHeroData(int squadIndex, HeroDataPtr& heroData) const
{
    for (const auto& record : _heroesData->Data) {
        if (record && record->InSquad && record->SquadIndex == squadIndex) {
            heroData = record;
            return true;
        }
    }
    heroData = nullptr;
    return false;
}

std::vector<std::string> HeroesController::GetDataSquadHeroes() const
{
    std::vector<HeroDataPtr> inSquad;
    // A record flagged InSquad but still at index -1 has no slot yet and is left out.
    for (const auto& record : _heroesData->Data)
        if (record && record->InSquad && record->SquadIndex >= 0) inSquad.push_back(record);
    // Indexes only give the order and gaps close up: records at 0 and 2 come out at positions 0
    // and 1, and SpawnSquad uses those positions as slots.
    std::stable_sort(inSquad.begin(), inSquad.end(),
                     [](const HeroDataPtr& a, const HeroDataPtr& b) { return a->SquadIndex < b->SquadIndex; });
    std::vector<std::string> ids;
    ids.reserve(inSquad.size());
    for (const auto& record : inSquad) ids.push_back(record->Id);
    return ids;
}

std::vector<std::string> HeroesController::GetAvailableToSquadHeroes() const
{
    std::vector<std::string> ids;
    for (const auto& record : _heroesData->Data)
        if (record && record->IsUnlocked() && !record->InSquad) ids.push_back(record->Id);
    return ids;
}

HeroesController::HeroDataPtr HeroesController::GetLastUnlockedId() const
{
    HeroDataPtr last;
    for (const auto& record : _heroesData->Data) {
        if (!record || !record->IsUnlocked()) continue;
        // The strict comparison keeps the earlier record on a tie: times 5, 9, 9 give the second
        // one.
        if (!last || record->UnlockedTime > last->UnlockedTime) last = record;
    }
    return last;
}

bool HeroesController::IsHeroUnlocked(const std::string& heroId) const
{
    auto record = GetHeroData(heroId);
    return record && record->IsUnlocked();
}

// Appends without checking for null or for a known id; GetHeroData returns the first record of an
// id, so a later duplicate stays hidden from it.
void HeroesController::AddHeroData(const HeroDataPtr& heroData) { _heroesData->Data.push_back(heroData); }

void HeroesController::SetActiveHero(const std::string& heroId)
{
    // Writes the flag on every record, which also clears the previous hero; an unknown id leaves
    // no hero active.
    for (const auto& record : _heroesData->Data)
        if (record) record->IsActiveHero = record->Id == heroId;
}

void HeroesController::SetSquadHero(const std::string& heroId)
{
    auto record = GetHeroData(heroId);
    if (!record) return;
    // SquadIndex is not touched, so a hero coming from index -1 also needs SetSquadIndex before
    // GetDataSquadHeroes lists it.
    record->InSquad = true;
    if (auto stats = _heroStatsController.lock()) stats->ApplyStats(*record);
}

void HeroesController::SetAvailableHero(const std::string& heroId)
{
    if (auto record = GetHeroData(heroId)) record->InSquad = false;
}

void HeroesController::SetSquadIndex(const std::string& heroId, int index)
{
    if (auto record = GetHeroData(heroId)) record->SquadIndex = index;
}

void HeroesController::DisableAllInSquad()
{
    for (const auto& record : _heroesData->Data) {
        if (!record) continue;
        record->InSquad = false;
        record->SquadIndex = -1;
    }
}

void HeroesController::SetupHeroesInSquad(const std::vector<std::string>& heroIds)
{
    // Only adds heroes: call DisableAllInSquad first to replace a squad. An unknown id leaves a
    // gap, so the second of three being unknown gives indexes 0 and 2; an id listed twice keeps
    // the later index.
    for (std::size_t i = 0; i < heroIds.size(); ++i) {
        auto record = GetHeroData(heroIds[i]);
        if (!record) continue;
        record->InSquad = true;
        record->SquadIndex = static_cast<int>(i);
    }
}

void HeroesController::Update(Corvel::Contexts::IContext&, float deltaTime)
{
    for (const auto& record : _heroesData->Data) {
        if (!record || record->IsActiveHero || !record->IsUnlocked()) continue;
        if (record->AbilityStats && record->AbilityStats->ReloadTimer) record->AbilityStats->ReloadTimer->Tick(deltaTime);
    }
}

void HeroesController::Register(Engine::TypeBuilder<HeroesController> type)
{
    type.Field("heroStatsController", &HeroesController::_heroStatsController);
}

static const Engine::TypeRegistration<HeroesController> s_type{"Game::Gameplay::HeroesController"};

void HeroesDebug::SetHp(const std::string& heroId, float hitPoints)
{
    auto controller = _heroesController.lock();
    if (!controller) return;
    // Writes the HitPoints value that HudHeroView subscribes to, with no clamping against the
    // maximum.
    if (auto record = controller->GetHeroData(heroId); record && record->CommonStats) record->CommonStats->HitPoints->SetValue(hitPoints);
}

static const Engine::TypeRegistration<HeroesDebug> s_debug{"Game::Gameplay::HeroesDebug"};

} // namespace Game::Gameplay

/*
 * Looks a hero up through the current quest scene's heroes controller and returns null as soon as
 * any step of the way is missing.
 */
#include "Game/Meta/Quests/HeroStatLocationQuest.h"

#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Meta/Quests/QuestSceneContext.h"

namespace Game::Meta {

std::shared_ptr<Game::Gameplay::HeroData> FindRosterHero(const std::string& heroId) {
    const auto context = QuestSceneContext::Current();
    if (!context) return nullptr;
    const auto heroes = Corvel::Contexts::HeroesContextAPI::GetHeroesController(*context);
    std::shared_ptr<Game::Gameplay::HeroData> hero;
    // The stats check matters to HeroStatLocationQuest::OnStart, which dereferences CommonStats
    // after testing only the hero.
    if (!heroes || !heroes->TryGetHeroData(heroId, hero) || !hero || !hero->CommonStats) return nullptr;
    return hero;
}

} // namespace Game::Meta

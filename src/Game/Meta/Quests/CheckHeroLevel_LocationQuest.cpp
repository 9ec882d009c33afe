#include "Game/Meta/Quests/CheckHeroLevel_LocationQuest.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Meta/Quests/QuestCallbacks.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

using Corvel::Contexts::HeroesContextAPI;

static const Engine::TypeRegistration<CheckHeroLevel_LocationQuestConfig> s_type{"Game::Meta::CheckHeroLevel_LocationQuestConfig"};

void CheckHeroLevel_LocationQuestConfig::Register(Engine::TypeBuilder<CheckHeroLevel_LocationQuestConfig> type) {
    type.Base<LocationQuestConfig>()
        .Field("HeroId", &CheckHeroLevel_LocationQuestConfig::HeroId)
        .Field("Level", &CheckHeroLevel_LocationQuestConfig::Level);
}

std::shared_ptr<LocationQuest> CheckHeroLevel_LocationQuestConfig::CreateQuest() {
    return std::make_shared<CheckHeroLevel_LocationQuest>(SelfAs<CheckHeroLevel_LocationQuestConfig>());
}

namespace {
std::shared_ptr<Game::Gameplay::HeroData> FindHero(const std::string& heroId) {
    const auto context = QuestSceneContext::Current();
    if (!context) return nullptr;
    const auto heroes = HeroesContextAPI::GetHeroesController(*context);
    std::shared_ptr<Game::Gameplay::HeroData> hero;
    if (!heroes || !heroes->TryGetHeroData(heroId, hero) || !hero || !hero->CommonStats) return nullptr;
    return hero;
}
} // namespace

CheckHeroLevel_LocationQuest::CheckHeroLevel_LocationQuest(std::shared_ptr<CheckHeroLevel_LocationQuestConfig> config)
    : LocationQuest(config), _config(std::move(config)) {}

bool CheckHeroLevel_LocationQuest::CanCompleteQuest() { return FindHero(_config->HeroId) != nullptr; }

void CheckHeroLevel_LocationQuest::OnStart() {
    LocationQuest::OnStart();
    const auto hero = FindHero(_config->HeroId);
    if (!hero || !hero->CommonStats->Level) {
        P::LogError("Can't start quest " + Id() + " because heroID " + _config->HeroId + " is null!");
        return;
    }
    _level = hero->CommonStats->Level;
    _onLevelChanged = WeakQuestCallback<&CheckHeroLevel_LocationQuest::OnLevelChanged>(
        std::static_pointer_cast<CheckHeroLevel_LocationQuest>(Self()));
    _level->Subscribe(_onLevelChanged);
    OnLevelChanged(_level->Value());
}

void CheckHeroLevel_LocationQuest::OnComplete() {
    LocationQuest::OnComplete();
    if (_level) _level->Unsubscribe(_onLevelChanged);
    _level = nullptr;
}

void CheckHeroLevel_LocationQuest::OnLevelChanged(int level) {
    if (_config->Level <= static_cast<float>(level)) TryComplete();
}

} // namespace Game::Meta

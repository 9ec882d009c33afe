#include "Game/Meta/Quests/CheckHeroHealth_LocationQuest.h"

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Meta/Quests/QuestCallbacks.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

using Corvel::Contexts::HeroesContextAPI;

static const Engine::TypeRegistration<CheckHeroHealth_LocationQuestConfig> s_type{"Game::Meta::CheckHeroHealth_LocationQuestConfig"};

void CheckHeroHealth_LocationQuestConfig::Register(Engine::TypeBuilder<CheckHeroHealth_LocationQuestConfig> type) {
    type.Base<LocationQuestConfig>()
        .Field("HeroId", &CheckHeroHealth_LocationQuestConfig::HeroId)
        .Field("NeedHealthPoints", &CheckHeroHealth_LocationQuestConfig::NeedHealthPoints);
}

std::shared_ptr<LocationQuest> CheckHeroHealth_LocationQuestConfig::CreateQuest() {
    return std::make_shared<CheckHeroHealth_LocationQuest>(SelfAs<CheckHeroHealth_LocationQuestConfig>());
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

CheckHeroHealth_LocationQuest::CheckHeroHealth_LocationQuest(std::shared_ptr<CheckHeroHealth_LocationQuestConfig> config)
    : LocationQuest(config), _config(std::move(config)) {}

bool CheckHeroHealth_LocationQuest::CanCompleteQuest() { return FindHero(_config->HeroId) != nullptr; }

void CheckHeroHealth_LocationQuest::OnStart() {
    LocationQuest::OnStart();
    const auto hero = FindHero(_config->HeroId);
    if (!hero || !hero->CommonStats->HitPoints) {
        P::LogError("Can't start quest " + Id() + " because heroID " + _config->HeroId + " is null!");
        return;
    }
    _health = hero->CommonStats->HitPoints;
    _onHealthChanged = WeakQuestCallback<&CheckHeroHealth_LocationQuest::OnHealthChanged>(
        std::static_pointer_cast<CheckHeroHealth_LocationQuest>(Self()));
    _health->Subscribe(_onHealthChanged);
    const float health = _health->Value();
    OnHealthChanged(health);
    P::Log(fmt::format("DEBUG: health = {} ({})", health, _config->HeroId));
}

void CheckHeroHealth_LocationQuest::OnComplete() {
    LocationQuest::OnComplete();
    if (_health) _health->Unsubscribe(_onHealthChanged);
    _health = nullptr;
}

void CheckHeroHealth_LocationQuest::OnHealthChanged(float health) {
    // Healing may stop a hair short of the need.
    if (health >= _config->NeedHealthPoints - 0.01f) TryComplete();
}

} // namespace Game::Meta

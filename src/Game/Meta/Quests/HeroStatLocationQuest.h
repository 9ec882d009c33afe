#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Engine/Core/Subscription.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/QuestCallbacks.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

// The roster hero of the quest scene's heroes controller with that id, when it has common stats.
std::shared_ptr<Game::Gameplay::HeroData> FindRosterHero(const std::string& heroId);

// A location quest that watches one reactive stat of a roster hero and completes once the stat
// reaches what the config needs. `Stat` names the config, the stat's reactive type, where it sits
// in the hero's common stats (Of) and when it is reached (Reached); Started runs after the first
// check.
template <class Stat>
class HeroStatLocationQuest : public LocationQuest {
public:
    using Config = typename Stat::Config;

    explicit HeroStatLocationQuest(std::shared_ptr<Config> config) : LocationQuest(config), _config(std::move(config)) {}

    bool CanCompleteQuest() override { return FindRosterHero(_config->HeroId) != nullptr; }

protected:
    void OnStart() override {
        LocationQuest::OnStart();
        const auto hero = FindRosterHero(_config->HeroId);
        if (!hero || !Stat::Of(*hero->CommonStats)) {
            P::LogError("Can't start quest " + Id() + " because heroID " + _config->HeroId + " is null!");
            return;
        }
        _stat = Stat::Of(*hero->CommonStats);
        _onChanged = Engine::Subscription::To(
            _stat, WeakQuestCallback<&HeroStatLocationQuest::OnChanged>(std::static_pointer_cast<HeroStatLocationQuest>(Self())));
        // Reaching the need at once completes the quest, which lets go of the stat.
        const Value value = _stat->Value();
        OnChanged(value);
        Stat::Started(*_config, value);
    }

    void OnComplete() override {
        LocationQuest::OnComplete();
        _onChanged.Reset();
        _stat = nullptr;
    }

private:
    using Value = decltype(std::declval<typename Stat::Reactive&>().Value());

    void OnChanged(Value value) {
        if (Stat::Reached(*_config, value)) TryComplete();
    }

    std::shared_ptr<Config> _config;
    std::shared_ptr<typename Stat::Reactive> _stat;
    Engine::Subscription _onChanged;
};

} // namespace Game::Meta

#pragma once

#include "Game/Meta/Quests/CheckHeroHealth_LocationQuestConfig.h"
#include "Game/Meta/Quests/HeroStatLocationQuest.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"

namespace Game::Meta {

struct HeroHealthStat {
    using Config = CheckHeroHealth_LocationQuestConfig;
    using Reactive = Corvel::Elements::ReactiveFloat;
    static std::shared_ptr<Reactive> Of(const Game::Gameplay::HeroCommonStats& stats) { return stats.HitPoints; }
    // Healing may stop a hair short of the need.
    static bool Reached(const Config& config, float health) { return health >= config.NeedHealthPoints - 0.01f; }
    static void Started(const Config& config, float health);
};

// Watches a hero's hit points in the roster.
class CheckHeroHealth_LocationQuest : public HeroStatLocationQuest<HeroHealthStat> {
public:
    using HeroStatLocationQuest::HeroStatLocationQuest;
};

} // namespace Game::Meta

/*
 * Supplies the level-specific parts for the HeroStatLocationQuest template: which stat to read,
 * when it counts as reached and what to do on Started.
 */
#pragma once

#include "Game/Meta/Quests/CheckHeroLevel_LocationQuestConfig.h"
#include "Game/Meta/Quests/HeroStatLocationQuest.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveInt.h"

namespace Game::Meta {

struct HeroLevelStat {
    using Config = CheckHeroLevel_LocationQuestConfig;
    using Reactive = Corvel::Elements::ReactiveInt;
    static std::shared_ptr<Reactive> Of(const Game::Gameplay::HeroCommonStats& stats) { return stats.Level; }
    // The configured level is a float, so a fractional need works like the next whole level: 2.5
    // is first met at 3, while 2.0 is met at 2.
    static bool Reached(const Config& config, int level) { return config.Level <= static_cast<float>(level); }
    static void Started(const Config&, int) {}
};

// Watches a hero's level in the roster.
class CheckHeroLevel_LocationQuest : public HeroStatLocationQuest<HeroLevelStat> {
public:
    using HeroStatLocationQuest::HeroStatLocationQuest;
};

} // namespace Game::Meta

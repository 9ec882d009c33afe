#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/HeroUpgrades/Content/ConfigsService/HeroUpgradeConfigService.h"
#include "Game/Meta/HeroUpgrades/Content/Heroes/Common/HeroUpgradesList.h"

namespace Game::Gameplay {
class HeroData;
class HeroesController;
} // namespace Game::Gameplay

namespace Game::Meta::HeroUpgrades {

class HeroStatsController;

// Every hero's level, rank and stat upgrades: built from configuration with the scene, bound to
// the hero records at game start; levels are paid with experience, ranks are granted (the shop
// pays before it calls), and the first rank unlocks a hero. Each level-up and rank-up saves.
class HeroUpgradesController : public Engine::Component {
public:
    std::shared_ptr<Gameplay::HeroesController> HeroesController() const { return _heroesController.lock(); }
    const std::shared_ptr<HeroUpgradeConfigService>& ConfigService() const { return _configService; }

    bool TryLevelUp(const std::string& heroId);
    bool TryLevelUp(HeroLevelUpgrade& levelUpgrade);
    bool TryRankUp(const std::string& heroId);
    bool TryRankUp(HeroRankUpgrade& rankUpgrade);
    // One level at most per call; the surplus experience stays.
    bool AddHeroExpAndTryLevelUp(const std::string& heroId, int count);
    // Cards are counted, never spent.
    bool AddHeroCardsAndTryRankUp(const std::string& heroId, int count);
    // Opens the hero's camp character, then unlocks the hero when it is still locked.
    void OpenHero(const std::string& heroId);

    void SetHeroLevel(const std::string& heroId, int level);
    void SetHeroLevel(Gameplay::HeroData& heroData, int level);
    void SetRankLevel(const std::string& heroId, int level);
    void SetRankLevel(Gameplay::HeroData& heroData, int level);

    bool TryGetLevelUpgrade(const std::string& heroId, std::shared_ptr<HeroLevelUpgrade>& levelUpgrade) const;
    bool TryGetRankUpgrade(const std::string& heroId, std::shared_ptr<HeroRankUpgrade>& rankUpgrade) const;
    // The first level-driven stat upgrade of type T.
    template <class T>
    bool TryGetLevelUpgrade(const std::string& heroId, std::shared_ptr<T>& upgrade) const {
        upgrade = nullptr;
        const auto* list = Find(heroId);
        if (!list) {
            LogMissingLevelUpgrade(heroId);
            return false;
        }
        for (const auto& entry : (*list)->HeroLevelUpgrades)
            if ((upgrade = std::dynamic_pointer_cast<T>(entry))) return true;
        return false;
    }
    // The id must be configured (KeyNotFoundException otherwise).
    const std::shared_ptr<HeroUpgradesList>& GetHeroUpgradesList(const std::string& heroId) const;

    void AddRomanExp(int exp);
    void AddRomanCards(int cards);

    // Binds every stat upgrade to its hero's record and restores levels and ranks from it.
    void OnStartGame();

    // Wiring for scenes built in code; Awake builds the lists from the config service.
    void SetHeroesController(const std::shared_ptr<Gameplay::HeroesController>& controller) { _heroesController = controller; }
    void SetHeroStatsController(const std::shared_ptr<HeroStatsController>& controller) { _heroStatsController = controller; }
    void SetConfigService(std::shared_ptr<HeroUpgradeConfigService> service) { _configService = std::move(service); }
    // Builds the upgrade lists from the config service (done at Awake).
    void BuildUpgrades();

    static void Register(Engine::TypeBuilder<HeroUpgradesController> type);

protected:
    void Awake() override { BuildUpgrades(); }

private:
    using Entry = std::pair<std::string, std::shared_ptr<HeroUpgradesList>>;

    const std::shared_ptr<HeroUpgradesList>* Find(const std::string& heroId) const;
    std::shared_ptr<Gameplay::HeroData> GetHeroData(const std::string& heroId) const;
    static void LogMissingLevelUpgrade(const std::string& heroId);
    void ApplyStats(Gameplay::HeroData& heroData);
    void FillHitPoints(Gameplay::HeroData& heroData, float lastHitPoints);

    std::weak_ptr<Gameplay::HeroesController> _heroesController;
    std::weak_ptr<HeroStatsController> _heroStatsController;
    std::shared_ptr<HeroUpgradeConfigService> _configService;
    // In configuration order, which is the binding order.
    std::vector<Entry> _heroesUpgrades;
};

} // namespace Game::Meta::HeroUpgrades

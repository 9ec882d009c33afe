#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Game/Meta/HeroUpgrades/Core/Upgrade/UpgradeConfig.h"

namespace Game::Meta::HeroUpgrades {

// A level that starts at 1 and rises one step at a time up to its configuration's maximum;
// every change reaches OnUpgrade once, after the level is stored.
class Upgrade : public virtual Engine::Object {
public:
    explicit Upgrade(std::shared_ptr<UpgradeConfig> config);

    const std::string& Id() const { return _config->Id(); }
    int Level() const { return _level; }
    int MaxLevel() const { return _config->MaxLevel(); }
    bool IsMaxLevel() const { return Level() >= MaxLevel(); }

    // Refused with an error at the maximum.
    void LevelUp();
    // Any level, unchecked (restoring a saved level, a level pushed from outside).
    void SetupLevel(int level);

protected:
    virtual void OnUpgrade(int newLevel) = 0;

private:
    std::shared_ptr<UpgradeConfig> _config;
    int _level = 1;
};

} // namespace Game::Meta::HeroUpgrades

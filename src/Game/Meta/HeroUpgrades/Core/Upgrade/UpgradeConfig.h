#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Game::Meta::HeroUpgrades {

class Upgrade;

// The configuration of something with a level from 1 to MaxLevel.
// Upgrades keep their configuration alive, so configurations are made shared (make_shared,
// the data loader) and hand themselves out through SharedAs.
class UpgradeConfig : public virtual Engine::Object, public std::enable_shared_from_this<UpgradeConfig> {
public:
    const std::string& Id() const { return _id; }
    int MaxLevel() const { return _maxLevel; }
    void SetId(std::string id) { _id = std::move(id); }
    void SetMaxLevel(int maxLevel) { _maxLevel = maxLevel; }

    virtual std::shared_ptr<Upgrade> InstantiateUpgrade() = 0;

    static void Register(Engine::TypeBuilder<UpgradeConfig> type);

protected:
    template <class T>
    std::shared_ptr<T> SharedAs() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

private:
    std::string _id;
    int _maxLevel = 0;
};

} // namespace Game::Meta::HeroUpgrades

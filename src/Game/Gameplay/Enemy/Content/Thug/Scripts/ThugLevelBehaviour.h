#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ThugConfig.h"

namespace Game::Gameplay {

// Once at init the walking and dash values, the completed throw cooldown and the throw distance
// (replacing the installer's); per level the hit points, melee damage and force and the stone
// damage. Data: "config", "level" (1).
class ThugLevelBehaviour final : public EnemyLevelBehaviour {
public:
    void SetConfig(std::shared_ptr<ThugConfig> config) { _config = std::move(config); }

    static void Register(Engine::TypeBuilder<ThugLevelBehaviour> type) {
        type.Base<EnemyLevelBehaviour>().Field("config", &ThugLevelBehaviour::_config);
    }

protected:
    void ApplyUnchangedValues(Corvel::Entities::IEntity& entity) override;
    bool ApplyLevel(Corvel::Entities::IEntity& entity, int level) override;

private:
    std::shared_ptr<ThugConfig> _config = std::make_shared<ThugConfig>();
};

} // namespace Game::Gameplay

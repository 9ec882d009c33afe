#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MantisConfig.h"

namespace Game::Gameplay {

// Once at init the agent's speed, the rise and dive duration, the completed hang timer and the
// landing strike's force and reach; per level the hit points, the melee and the landing damage.
// Data: "config", "level" (1).
class MantisLevelBehaviour final : public EnemyLevelBehaviour {
public:
    void SetConfig(std::shared_ptr<MantisConfig> config) { _config = std::move(config); }

    static void Register(Engine::TypeBuilder<MantisLevelBehaviour> type) {
        type.Base<EnemyLevelBehaviour>().Field("config", &MantisLevelBehaviour::_config);
    }

protected:
    void ApplyUnchangedValues(Corvel::Entities::IEntity& entity) override;
    bool ApplyLevel(Corvel::Entities::IEntity& entity, int level) override;

private:
    std::shared_ptr<MantisConfig> _config = std::make_shared<MantisConfig>();
};

} // namespace Game::Gameplay

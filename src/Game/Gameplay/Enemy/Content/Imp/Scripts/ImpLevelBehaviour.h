#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/ImpConfig.h"

namespace Game::Gameplay {

// Once at init the completed reload cooldown, the agent's speed, the detection radius and the
// distance band; per level the hit points, the shot and the melee damage. Data: "config", "level" (1).
class ImpLevelBehaviour final : public EnemyLevelBehaviour {
public:
    void SetConfig(std::shared_ptr<ImpConfig> config) { _config = std::move(config); }

    static void Register(Engine::TypeBuilder<ImpLevelBehaviour> type) {
        type.Base<EnemyLevelBehaviour>().Field("config", &ImpLevelBehaviour::_config);
    }

protected:
    void ApplyUnchangedValues(Corvel::Entities::IEntity& entity) override;
    bool ApplyLevel(Corvel::Entities::IEntity& entity, int level) override;

private:
    std::shared_ptr<ImpConfig> _config = std::make_shared<ImpConfig>();
};

} // namespace Game::Gameplay

#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Scripts/BarferConfig.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyLevelBehaviour.h"

namespace Game::Gameplay {

// Once at init the completed reload cooldown, the detection radius (the shoot distance) and the
// puddle life; per level the hit points, the burst, ball and puddle damage. Data: "config", "level" (1).
class BarferLevelBehaviour final : public EnemyLevelBehaviour {
public:
    void SetConfig(std::shared_ptr<BarferConfig> config) { _config = std::move(config); }

    static void Register(Engine::TypeBuilder<BarferLevelBehaviour> type) {
        type.Base<EnemyLevelBehaviour>().Field("config", &BarferLevelBehaviour::_config);
    }

protected:
    void ApplyUnchangedValues(Corvel::Entities::IEntity& entity) override;
    bool ApplyLevel(Corvel::Entities::IEntity& entity, int level) override;

private:
    std::shared_ptr<BarferConfig> _config = std::make_shared<BarferConfig>();
};

} // namespace Game::Gameplay

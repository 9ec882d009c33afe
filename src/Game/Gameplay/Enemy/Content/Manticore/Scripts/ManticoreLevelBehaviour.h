#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/EnemyLevelBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/ManticoreConfig.h"

namespace Game::Gameplay {

// Once at init every value of the configuration (hit points, sky jump, melee, shooting, puddles);
// a level record applies nothing. Data: "config", "level" (1).
class ManticoreLevelBehaviour final : public EnemyLevelBehaviour {
public:
    void SetConfig(std::shared_ptr<ManticoreConfig> config) { _config = std::move(config); }

    static void Register(Engine::TypeBuilder<ManticoreLevelBehaviour> type) {
        type.Base<EnemyLevelBehaviour>().Field("config", &ManticoreLevelBehaviour::_config);
    }

protected:
    void ApplyUnchangedValues(Corvel::Entities::IEntity& entity) override;
    bool ApplyLevel(Corvel::Entities::IEntity& entity, int level) override;

private:
    std::shared_ptr<ManticoreConfig> _config = std::make_shared<ManticoreConfig>();
};

} // namespace Game::Gameplay

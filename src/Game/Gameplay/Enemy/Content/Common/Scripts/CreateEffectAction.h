#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Weapon/EffectInfo.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset.h"

namespace Game::Gameplay {

// An action that shows the configured effect where the entity stands when it runs. Data: "config".
class CreateEffectAction final : public virtual Corvel::Extensions::IEntityActionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;

    static void Register(Engine::TypeBuilder<CreateEffectAction> type) { type.Field("config", &CreateEffectAction::_config); }

private:
    std::shared_ptr<EffectInfoConfig> _config;
};

} // namespace Game::Gameplay

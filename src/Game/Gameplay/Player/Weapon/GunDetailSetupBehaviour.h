#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

// On the weapon: sets up its configured details at initialisation, then every detail raised
// through its SetupGunDetailAction.
class GunDetailSetupBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                      public virtual Corvel::Entities::IEntityDispose {
public:
    using DetailList = std::vector<std::weak_ptr<Corvel::Entities::SceneEntity>>;

    void Init(Corvel::Entities::IEntity& weapon) override;
    void Dispose(Corvel::Entities::IEntity& weapon) override;
    // Replaces the weapon's detail of the same type with this one, its effects, model and grips.
    void SetupDetail(Corvel::Entities::EntityPtr detail);
    void ClearDetails() { _details.clear(); }
    void SetDetails(DetailList details) { _details = std::move(details); }

    static void Register(Engine::TypeBuilder<GunDetailSetupBehaviour> type) {
        type.Field("details", &GunDetailSetupBehaviour::_details);
    }

private:
    DetailList _details;
    std::shared_ptr<Corvel::Elements::IEvent<Corvel::Entities::EntityPtr>> _setupGunDetailAction;
    Corvel::Entities::IEntity* _weapon = nullptr;
};

} // namespace Game::Gameplay

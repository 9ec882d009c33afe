/*
 * Declares an entity behaviour that carries one template filled from data and a death handler with
 * an empty body, so calling that handler changes nothing.
 */
#pragma once

#include <memory>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// A fire grenade's death request does nothing yet; its template is kept for data.
// Data: "fireMolotovPrefab".
class FireGrenadeBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<FireGrenadeBehaviour> type) {
        // The string is the key the template is registered under for data; renaming it breaks the
        // match with data that uses the old key.
        type.Field("fireMolotovPrefab", &FireGrenadeBehaviour::_fireMolotovPrefab);
    }

    std::shared_ptr<Engine::ObjectTemplate> _fireMolotovPrefab;

private:
    void OnDeath() {}

    // A plain pointer that owns nothing and starts as null.
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IEvent<>> _deathAction;
};

} // namespace Game::Gameplay

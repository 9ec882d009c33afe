/*
 * Builds the callbacks of two movement conditions, each testing one flag of the entity, and
 * registers both types under their data names.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/RollAPI.h"
#include "Game/Gameplay/Player/Movement/GroundedCondition.h"
#include "Game/Gameplay/Player/Movement/NotRollingCondition.h"

namespace Game::Core {

// The callbacks read the flag at each call, so a flag installed after the condition counts too.

GroundedCondition::Callback GroundedCondition::Create(Corvel::Entities::IEntity& entity) const {
    // The callback keeps a plain pointer, so it must not be called once the entity is gone.
    const Corvel::Entities::IEntity* owner = &entity;
    return Callback([owner] {
        auto grounded = Corvel::Objects::CoreAPI::GetIsGrounded(*owner);
        // A missing flag counts as not grounded, so the condition fails.
        return grounded && grounded->Value();
    });
}

NotRollingCondition::Callback NotRollingCondition::Create(Corvel::Entities::IEntity& entity) const {
    const Corvel::Entities::IEntity* owner = &entity;
    return Callback([owner] {
        auto rolling = Corvel::Objects::RollAPI::GetIsRolling(*owner);
        // Here a missing flag passes: an entity without one counts as not rolling.
        return !(rolling && rolling->Value());
    });
}

namespace {
const Engine::TypeRegistration<GroundedCondition> s_grounded{"Game::Core::GroundedCondition"};
const Engine::TypeRegistration<NotRollingCondition> s_notRolling{"Game::Core::NotRollingCondition"};
} // namespace

} // namespace Game::Core

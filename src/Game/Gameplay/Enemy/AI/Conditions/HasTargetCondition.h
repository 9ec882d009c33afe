/*
 * Tests whether the enemy's target holder contains an entity, either by a fresh lookup (Invoke) or
 * through a slot kept by the calling node (Test). Both apply the same inversion and throw when the
 * holder itself is missing.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Gameplay/Enemy/AI/Conditions/KeptRead.h"
#include "Game/Gameplay/Enemy/AI/Conditions/RequiredValue.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// The enemy has a target (AIAPI.TargetEntity holds one); negated with isInverted. Data: "isInverted".
class HasTargetCondition final : public virtual Corvel::Extensions::IEntityPredicate, public IKeptPredicate {
public:
    HasTargetCondition() = default;
    explicit HasTargetCondition(bool isInverted) : _isInverted(isInverted) {}

    bool Invoke(Corvel::Entities::EntityPtr source) const override {
        const auto& entity = Require(source.get(), "entity");
        // A missing holder throws; a holder with a null value just means no target. With
        // isInverted on, that null gives true.
        const bool hasTarget = Require(Corvel::Objects::AIAPI::GetTargetEntity(entity), "TargetEntity")->Value() != nullptr;
        return _isInverted ? !hasTarget : hasTarget;
    }
    // The slot keeps only the holder, so a target set or cleared inside it is seen at once,
    // without the entity's value map changing.
    bool Test(const Corvel::Entities::IEntity& entity, KeptRead& kept) const override {
        using Target = Corvel::Elements::IReactiveVariable<Corvel::Entities::EntityPtr>;
        const bool hasTarget =
            Require(kept.Get<Target>(entity, &Corvel::Objects::AIAPI::GetTargetEntity), "TargetEntity").Value() != nullptr;
        return _isInverted ? !hasTarget : hasTarget;
    }

    static void Register(Engine::TypeBuilder<HasTargetCondition> type) {
        type.Field("isInverted", &HasTargetCondition::_isInverted);
    }

private:
    bool _isInverted = false;
};

} // namespace Game::Gameplay

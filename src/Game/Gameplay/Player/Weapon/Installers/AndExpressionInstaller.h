/*
 * Pairs one AND expression, created with the installer, with a list of condition assets. Install
 * appends the conditions made for an entity and returns the expression, which the caller then adds
 * under a key of its choice, such as CanShoot or CanMove.
 */
#pragma once

#include <memory>
#include <vector>

#include "Game/Gameplay/Player/Weapon/Installers/EntityInstaller.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// A condition made of the conditions its assets create for the entity.
class AndExpressionInstaller final : public EntityInstaller<Corvel::Elements::AndExpression<>> {
public:
    using ConditionList = std::vector<std::shared_ptr<Corvel::Extensions::IEntityConditionAsset<>>>;

    AndExpressionInstaller() : EntityInstaller(std::make_shared<Corvel::Elements::AndExpression<>>()) {}
    // Delegating first creates the expression; a delegating constructor cannot initialise members
    // itself, so the list is assigned in the body.
    explicit AndExpressionInstaller(ConditionList conditions) : AndExpressionInstaller() { _conditions = std::move(conditions); }

    std::shared_ptr<Corvel::Elements::AndExpression<>> Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<AndExpressionInstaller> type) {
        type.Base<EntityInstaller<Corvel::Elements::AndExpression<>>>().Field("conditions", &AndExpressionInstaller::_conditions);
    }

private:
    ConditionList _conditions;
};

} // namespace Game::Gameplay

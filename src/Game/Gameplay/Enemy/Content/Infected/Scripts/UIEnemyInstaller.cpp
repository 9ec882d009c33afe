/*
 * Adds the three UI behaviours the installer holds to the enemy entity; these are the installer's
 * own instances, not copies made for each entity.
 */
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/UIEnemyInstaller.h"

#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Enemy {

void UIEnemyInstaller::Install(Corvel::Entities::IEntity& entity)
{
    entity.AddBehaviour(_progressBarEntityBehaviour);
    entity.AddBehaviour(_uiLevelEntityBehaviour);
    entity.AddBehaviour(_uiDetectEntityBehaviour);
}

static const Engine::TypeRegistration<UIEnemyInstaller> s_type{"Game::Enemy::UIEnemyInstaller"};

} // namespace Game::Enemy

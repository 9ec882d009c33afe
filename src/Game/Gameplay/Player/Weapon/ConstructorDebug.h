#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

// A debug helper that hands a weapon to the player and a detail to the gun through their set-up
// requests.
class ConstructorDebug : public Engine::Component {
public:
    void SetupWeapon(const Corvel::Entities::EntityPtr& weapon);
    void SetupDetail(const Corvel::Entities::EntityPtr& detail);

    void SetPlayer(std::shared_ptr<Corvel::Entities::SceneEntity> player) { _player = player; }
    void SetGunEntity(std::shared_ptr<Corvel::Entities::SceneEntity> gun) { _gunEntity = gun; }

    static void Register(Engine::TypeBuilder<ConstructorDebug> type) {
        type.Field("player", &ConstructorDebug::_player).Field("gunEntity", &ConstructorDebug::_gunEntity);
    }

private:
    std::weak_ptr<Corvel::Entities::SceneEntity> _player;
    std::weak_ptr<Corvel::Entities::SceneEntity> _gunEntity;
};

} // namespace Game::Gameplay

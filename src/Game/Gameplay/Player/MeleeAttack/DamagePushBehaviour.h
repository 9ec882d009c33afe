#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Subscription.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/MeleeAttack/DamagePushInfo.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

class ShootInfo;

// Knocks an enemy back when a shot takes its health to a configured threshold: the first unused
// entry (in list order) at or above the health left marks itself used and pushes; at most one push
// per shot, each entry once in the behaviour's life. Data: "force" (2), "list".
class DamagePushBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    DamagePushBehaviour() = default;
    DamagePushBehaviour(float force, std::vector<DamagePushInfo> list) : _force(force), _list(std::move(list)) {}

    void Init(Corvel::Entities::IEntity& entity) override;

    const std::vector<DamagePushInfo>& List() const noexcept { return _list; }

    static void Register(Engine::TypeBuilder<DamagePushBehaviour> type);

private:
    void OnShot(std::shared_ptr<ShootInfo> shootInfo);

    float _force = 2.0f;
    std::vector<DamagePushInfo> _list;
    Corvel::Entities::IEntity* _entity = nullptr;
    Engine::Subscription _onShot;
};

} // namespace Game::Gameplay

#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Enemy {

// Gives an enemy what alerts need: the alert event, IsNotified, its own alert radius, the hearing
// event, and the two behaviours that react to them. Data: "notifyRadius" (default 3).
class NotifyEnemyInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    static constexpr float DEFAULT_NOTIFY_RADIUS = 3.0f;

    NotifyEnemyInstaller() = default;
    explicit NotifyEnemyInstaller(float notifyRadius)
        : _notifyRadius(std::make_shared<Corvel::Elements::ReactiveVariable<float>>(notifyRadius)) {}

    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<NotifyEnemyInstaller> type) {
        type.Field("notifyRadius", &NotifyEnemyInstaller::_notifyRadius);
    }

private:
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> _notifyRadius =
        std::make_shared<Corvel::Elements::ReactiveVariable<float>>(DEFAULT_NOTIFY_RADIUS);
};

} // namespace Game::Enemy

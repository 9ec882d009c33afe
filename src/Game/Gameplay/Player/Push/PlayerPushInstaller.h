/*
 * Declares the installer that equips an entity for being pushed, with the timer and the condition
 * coming from two nested installers that data or the setters can replace.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Weapon/Installers/AndExpressionInstaller.h"
#include "Game/Gameplay/Player/Weapon/Installers/TimerEntityInstaller.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Game::Core::Player {

// The values of being pushed back (request, event, timer, condition, flag) and the two
// behaviours that carry a push out.
class PlayerPushInstaller final : public virtual Corvel::Entities::IEntityInstaller {
public:
    // Reads the nested installers at the time of the call, so set them first; a later change does
    // not reach an entity already installed.
    void Install(Corvel::Entities::IEntity& entity) override;

    void SetPushTimerInstaller(std::shared_ptr<Gameplay::TimerEntityInstaller> installer) { _pushTimerInstaller = std::move(installer); }
    void SetCanPush(std::shared_ptr<Gameplay::AndExpressionInstaller> installer) { _canPush = std::move(installer); }

    static void Register(Engine::TypeBuilder<PlayerPushInstaller> type) {
        type.Field("pushTimerInstaller", &PlayerPushInstaller::_pushTimerInstaller).Field("canPush", &PlayerPushInstaller::_canPush);
    }

private:
    // Both start with a default installer, so data may leave either field out.
    std::shared_ptr<Gameplay::TimerEntityInstaller> _pushTimerInstaller = std::make_shared<Gameplay::TimerEntityInstaller>();
    std::shared_ptr<Gameplay::AndExpressionInstaller> _canPush = std::make_shared<Gameplay::AndExpressionInstaller>();
};

} // namespace Game::Core::Player

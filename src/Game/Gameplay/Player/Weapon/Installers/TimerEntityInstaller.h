#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Gameplay/Player/Weapon/Installers/EntityInstaller.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset.h"

namespace Game::Gameplay {

// A timer whose completion runs the actions its assets create for the entity and which the
// entity ticks from one of its tick events (or not at all, in MANUAL mode).
class TimerEntityInstaller final : public EntityInstaller<Corvel::Elements::Timer> {
public:
    enum class UpdateMode : std::int32_t { UPDATE = 0, FIXED_UPDATE = 1, LATE_UPDATE = 2, MANUAL = 3 };
    using ActionList = std::vector<std::shared_ptr<Corvel::Extensions::IEntityActionAsset<>>>;

    TimerEntityInstaller() : EntityInstaller(std::make_shared<Corvel::Elements::Timer>()) {}
    TimerEntityInstaller(std::shared_ptr<Corvel::Elements::Timer> timer, UpdateMode mode, ActionList completeActions = {})
        : EntityInstaller(std::move(timer)), _completeActions(std::move(completeActions)), _updateMode(mode) {}

    std::shared_ptr<Corvel::Elements::Timer> Install(Corvel::Entities::IEntity& entity) override;
    void ControlByUpdate(Corvel::Entities::IEntity& entity);

    static void Register(Engine::TypeBuilder<TimerEntityInstaller> type) {
        type.Base<EntityInstaller<Corvel::Elements::Timer>>()
            .Field("completeActions", &TimerEntityInstaller::_completeActions)
            .Field("updateMode", &TimerEntityInstaller::_updateMode);
    }

private:
    ActionList _completeActions;
    UpdateMode _updateMode = UpdateMode::UPDATE;
};

} // namespace Game::Gameplay

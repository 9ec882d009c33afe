#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Installers/ValueEntityInstaller.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset.h"

namespace Corvel::Extensions {

// Adds its timer under `id`, first subscribing its complete actions and tying its Tick to one
// of the entity's tick events (so it runs only while the entity is enabled), or to none in
// MANUAL mode. A timer that cannot be stored (the key is taken) is not wired: nobody could reach
// it, yet it would tick and fire its actions.
class Timer_EntityInstaller : public Entities::ValueEntityInstaller<Elements::Timer> {
public:
    enum class UpdateMode : int { UPDATE = 0, FIXED_UPDATE = 1, LATE_UPDATE = 2, MANUAL = 3 };
    using ActionList = std::vector<std::shared_ptr<IEntityActionAsset<>>>;

    Timer_EntityInstaller() : ValueEntityInstaller(std::make_shared<Elements::Timer>()) {}
    Timer_EntityInstaller(int id, std::shared_ptr<Elements::Timer> timer, UpdateMode updateMode, ActionList completeActions = {})
        : ValueEntityInstaller(id, std::move(timer)), _completeActions(std::move(completeActions)), _updateMode(updateMode) {}

    UpdateMode Mode() const noexcept { return _updateMode; }

    void Install(Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<Timer_EntityInstaller> type) {
        type.Base<ValueEntityInstaller<Elements::Timer>>()
            .Field("completeActions", &Timer_EntityInstaller::_completeActions)
            .Field("updateMode", &Timer_EntityInstaller::_updateMode);
    }

private:
    ActionList _completeActions;
    UpdateMode _updateMode = UpdateMode::UPDATE;
};

} // namespace Corvel::Extensions

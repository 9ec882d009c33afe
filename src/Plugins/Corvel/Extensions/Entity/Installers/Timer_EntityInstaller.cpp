/*
 * Wires a timer to an entity's tick events and completion actions, then stores it.
 */
#include "Plugins/Corvel/Extensions/Entity/Installers/Timer_EntityInstaller.h"

#include "Plugins/Corvel/Extensions/Entity/Time/TimeExtensions.h"

namespace Corvel::Extensions {

void Timer_EntityInstaller::Install(Entities::IEntity& entity) {
    // Tested up front because the wiring below happens before AddValue could refuse the key.
    if (entity.HasValue(_id)) return;
    if (_value) {
        SubscribeOnCompleteBy(*_value, _completeActions, entity);
        // The binding keeps the timer alive as long as the entity's event holds it.
        const auto tick = Engine::Action<float>::Bind<&Elements::Timer::Tick>(_value);
        // A mode outside the four enumerators matches no case and leaves the timer unticked, like
        // MANUAL.
        switch (_updateMode) {
            case UpdateMode::UPDATE: entity.OnUpdate().Subscribe(tick); break;
            case UpdateMode::FIXED_UPDATE: entity.OnFixedUpdate().Subscribe(tick); break;
            case UpdateMode::LATE_UPDATE: entity.OnLateUpdate().Subscribe(tick); break;
            case UpdateMode::MANUAL: break;
        }
    }
    entity.AddValue(_id, _value);
}

} // namespace Corvel::Extensions

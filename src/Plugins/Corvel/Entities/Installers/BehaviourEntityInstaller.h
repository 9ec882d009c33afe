/*
 * Carries one shared behaviour from configuration to an entity. Install passes the held pointer
 * itself rather than making a new object, so running one installer on two entities offers both the
 * same behaviour.
 */
#pragma once

#include <memory>
#include <utility>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Corvel::Entities {

// Adds one configured behaviour.
template <class T>
class BehaviourEntityInstaller : public virtual IEntityInstaller {
public:
    BehaviourEntityInstaller() = default;
    explicit BehaviourEntityInstaller(std::shared_ptr<T> value) : _value(std::move(value)) {}

    const std::shared_ptr<T>& Value() const noexcept { return _value; }
    void SetValue(std::shared_ptr<T> value) { _value = std::move(value); }

    static void Register(Engine::TypeBuilder<BehaviourEntityInstaller> type) {
        type.Field("value", &BehaviourEntityInstaller::_value);
    }

    // The pointer must convert to BehaviourPtr, so T has to derive from IEntityBehaviour.
    void Install(IEntity& entity) override { entity.AddBehaviour(_value); }

protected:
    std::shared_ptr<T> _value;
};

} // namespace Corvel::Entities

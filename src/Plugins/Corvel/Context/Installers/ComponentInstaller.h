/*
 * Holds one key and one component, set from code or from data, until Install hands them to a
 * context.
 */
#pragma once

#include <memory>
#include <utility>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Context/IContext.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Corvel::Contexts {

// Adds a configured scene component under a context key (an existing value stays).
class ComponentInstaller : public virtual IContextInstaller {
public:
    ComponentInstaller() = default;
    ComponentInstaller(int key, std::shared_ptr<Engine::Component> value) : _key(key), _value(std::move(value)) {}

    int Key() const noexcept { return _key; }
    void SetKey(int key) noexcept { _key = key; }
    const std::shared_ptr<Engine::Component>& Value() const noexcept { return _value; }
    void SetValue(std::shared_ptr<Engine::Component> value) { _value = std::move(value); }

    // Binds the data names to the private fields directly, so loading bypasses the setters.
    static void Register(Engine::TypeBuilder<ComponentInstaller> type) {
        type.Field("key", &ComponentInstaller::_key).Field("value", &ComponentInstaller::_value);
    }

    // The result is ignored, so a taken key passes silently: of two installers with key 4, the one
    // that runs first wins.
    void Install(IContext& context) override { context.AddValue(_key, _value); }

private:
    int _key = 0;
    std::shared_ptr<Engine::Component> _value;
};

} // namespace Corvel::Contexts

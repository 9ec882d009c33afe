/*
 * Carries one key and one shared object from configuration into a view, as the common base of
 * installers that differ only in the value type.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/UI/IView.h"
#include "Plugins/Corvel/UI/IViewInstaller.h"

namespace Corvel::UI {

// Adds `value` under the view key `key`; a value already there stays.
template <class T>
class ValueInstaller : public virtual IViewInstaller {
public:
    ValueInstaller() = default;
    ValueInstaller(int key, std::shared_ptr<T> value) : _key(key), _value(std::move(value)) {}

    // The result is dropped, so of two installers with the same key the first to run wins
    // silently. A null value is passed on too.
    void Install(IView& view) override { view.AddValue(_key, _value); }

    int Key() const noexcept { return _key; }
    const std::shared_ptr<T>& Value() const noexcept { return _value; }

    static void Register(Engine::TypeBuilder<ValueInstaller> type) {
        type.Field("key", &ValueInstaller::_key).Field("value", &ValueInstaller::_value);
    }

private:
    int _key = 0;
    std::shared_ptr<T> _value;
};

} // namespace Corvel::UI

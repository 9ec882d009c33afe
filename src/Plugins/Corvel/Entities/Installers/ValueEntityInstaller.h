#pragma once

#include <memory>
#include <utility>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Plugins/Corvel/Entities/Installers/IEntityInstaller.h"

namespace Corvel::Entities {

// A value of type T under `id`, added also when it is null (an occupied key keeps its value).
// The game's value installers derive from it, one per value type. `ValueEntityInstaller<>` is
// the untyped form.
template <class T = void>
class ValueEntityInstaller : public virtual IEntityInstaller {
public:
    ValueEntityInstaller() = default;
    explicit ValueEntityInstaller(std::shared_ptr<T> value) : _value(std::move(value)) {}
    ValueEntityInstaller(int id, std::shared_ptr<T> value) : _id(id), _value(std::move(value)) {}

    int Id() const noexcept { return _id; }
    void SetId(int id) noexcept { _id = id; }
    const std::shared_ptr<T>& Value() const noexcept { return _value; }
    void SetValue(std::shared_ptr<T> value) { _value = std::move(value); }

    static void Register(Engine::TypeBuilder<ValueEntityInstaller> type) {
        type.Field("id", &ValueEntityInstaller::_id).Field("value", &ValueEntityInstaller::_value);
    }

    void Install(IEntity& entity) override { entity.AddValue(_id, _value); }

protected:
    int _id = -1;
    std::shared_ptr<T> _value;
};

// Any object under `key`; nothing when the value is null.
template <>
class ValueEntityInstaller<void> : public virtual IEntityInstaller {
public:
    ValueEntityInstaller() = default;
    ValueEntityInstaller(int key, Engine::ObjectPtr value) : _key(key), _value(std::move(value)) {}

    int Key() const noexcept { return _key; }
    void SetKey(int key) noexcept { _key = key; }
    const Engine::ObjectPtr& Value() const noexcept { return _value; }
    void SetValue(Engine::ObjectPtr value) { _value = std::move(value); }

    static void Register(Engine::TypeBuilder<ValueEntityInstaller> type) {
        type.Field("key", &ValueEntityInstaller::_key).Field("value", &ValueEntityInstaller::_value);
    }

    void Install(IEntity& entity) override {
        if (_value) entity.AddValue(_key, _value);
    }

private:
    int _key = 0;
    Engine::ObjectPtr _value;
};

} // namespace Corvel::Entities

#pragma once

#include <memory>

#include "Game/Codegen/AIAPI.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

// Small reads and writes of optional entity values that the species' behaviours share.
namespace Game::Gameplay::EnemyValues {

template <class T>
std::shared_ptr<Corvel::Elements::ReactiveVariable<T>> New(T value) {
    return std::make_shared<Corvel::Elements::ReactiveVariable<T>>(value);
}

// Sets the value when the entity has it.
template <class T, class V>
void SetIfAny(const std::shared_ptr<Corvel::Elements::IReactiveVariable<T>>& variable, V value) {
    if (variable) variable->SetValue(static_cast<T>(value));
}

inline float ValueOf(const std::shared_ptr<Corvel::Elements::IReactiveVariable<float>>& value) {
    return value ? value->Value() : 0.0f;
}

// The target entity, or null when the value is missing or empty.
inline Corvel::Entities::EntityPtr TargetOf(const Corvel::Entities::IEntity& entity) {
    auto target = Corvel::Objects::AIAPI::GetTargetEntity(entity);
    return target ? target->Value() : nullptr;
}

} // namespace Game::Gameplay::EnemyValues

#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveStatActionType.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"

namespace Game::Meta {

// One stat value of a hero's gun detail: the detail entity's float under ValueId, joining the
// gun's stat as a Sum or Multiply member.
class EntityStat : public virtual Engine::Object {
public:
    EntityStat(int valueId, ReactiveStatActionType actionType) : _valueId(valueId), ActionType(actionType) {}

    int ValueId() const noexcept { return _valueId; }

private:
    int _valueId;

public:
    ReactiveStatActionType ActionType;
    std::shared_ptr<Corvel::Elements::ReactiveFloat> Variable = std::make_shared<Corvel::Elements::ReactiveFloat>(0.0f);
};

} // namespace Game::Meta

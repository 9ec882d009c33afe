#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

// At level start leaves a random number of its cars armed, from the minimum inclusive to the
// maximum exclusive, and disarms the others.
class RandomCarAlarmDeactivator : public Engine::Component {
public:
    // Disarms one armed car, walking on cyclically from a random car.
    void DeactivateRandomCar();

    void Set(int minActive, int maxActive, std::vector<std::weak_ptr<Corvel::Entities::SceneEntity>> cars) {
        _minActiveCars = minActive;
        _maxActiveCars = maxActive;
        _cars = std::move(cars);
    }

    static void Register(Engine::TypeBuilder<RandomCarAlarmDeactivator> type);

protected:
    void Start() override;

private:
    int _minActiveCars = 0;
    int _maxActiveCars = 0;
    std::vector<std::weak_ptr<Corvel::Entities::SceneEntity>> _cars;
};

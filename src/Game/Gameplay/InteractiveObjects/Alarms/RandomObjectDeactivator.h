#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"

// At level start leaves a random number of its objects on, from the minimum inclusive to the
// maximum exclusive, and switches the others off.
class RandomObjectDeactivator : public Engine::Component {
public:
    // Switches one active object off, walking on cyclically from a random object.
    void DeactivateRandomObject();

    void Set(int minActive, int maxActive, std::vector<std::weak_ptr<Engine::GameObject>> objects) {
        _minActiveObjects = minActive;
        _maxActiveObjects = maxActive;
        _gameObjects = std::move(objects);
    }

    static void Register(Engine::TypeBuilder<RandomObjectDeactivator> type);

protected:
    void Start() override;

private:
    int _minActiveObjects = 0;
    int _maxActiveObjects = 0;
    std::vector<std::weak_ptr<Engine::GameObject>> _gameObjects;
};

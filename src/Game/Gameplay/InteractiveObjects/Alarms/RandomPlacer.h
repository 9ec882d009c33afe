#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"

// At level start shifts its objects cyclically over their own places by a random offset.
class RandomPlacer : public Engine::Component {
public:
    void SetObjects(std::vector<std::weak_ptr<Engine::Transform>> objects) { _objects = std::move(objects); }

    static void Register(Engine::TypeBuilder<RandomPlacer> type);

protected:
    void Start() override;

private:
    std::vector<std::weak_ptr<Engine::Transform>> _objects;
};

#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilder.h"

namespace Game::Enemy {

// Deactivates its scene objects when it starts. Data: "Objects".
class ObjectStartDeactivator : public Engine::Component {
public:
    std::vector<std::weak_ptr<Engine::GameObject>> Objects;

    static void Register(Engine::TypeBuilder<ObjectStartDeactivator> type) { type.Field("Objects", &ObjectStartDeactivator::Objects); }

protected:
    void Start() override;
};

} // namespace Game::Enemy

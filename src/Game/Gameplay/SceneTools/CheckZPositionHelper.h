#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Game::Core {

// Editor tool: reports the objects of a template that stand off the z = 0 plane of their parent.
// Data: "prefabToCheck".
class CheckZPositionHelper : public Engine::Component {
public:
    void SetPrefabToCheck(std::shared_ptr<Engine::ObjectTemplate> prefab) { prefabToCheck = std::move(prefab); }

    void CheckPrefab();
    void CheckChildObjects(const Engine::Transform& parent);

    static void Register(Engine::TypeBuilder<CheckZPositionHelper> type);

private:
    std::shared_ptr<Engine::ObjectTemplate> prefabToCheck;
};

} // namespace Game::Core

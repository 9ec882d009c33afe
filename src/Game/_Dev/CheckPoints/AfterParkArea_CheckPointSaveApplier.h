/*
 * Holds scene objects weakly and deactivates the live ones on Apply, as a plain component without
 * the ICheckPointSaveApplier interface.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Game::Gameplay::CheckPoints {

// Switches the park area's objects off.
class AfterParkArea_CheckPointSaveApplier : public Engine::Component {
public:
    void Apply();

    // Replaces the whole list; objects set earlier are not kept.
    void SetDisableObjects(std::vector<std::weak_ptr<Engine::GameObject>> objects) { _disableObjects = std::move(objects); }

    static void Register(Engine::TypeBuilder<AfterParkArea_CheckPointSaveApplier> type);

private:
    std::vector<std::weak_ptr<Engine::GameObject>> _disableObjects;
};

} // namespace Game::Gameplay::CheckPoints

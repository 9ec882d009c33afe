/*
 * Declares a check whose CheckObjects run groups the objects of a scene's renderers by shared
 * material.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Material.h"
#include "Game/Utils/SerializedDictionary.h"

// Editor check: lists the scene's renderers by material and logs those without one.
class SceneMaterialChecker : public Engine::Component {
public:
    using ObjectsByMaterial = Game::Utils::SerializedDictionary<std::shared_ptr<Engine::Rendering::Material>,
                                                                std::vector<std::weak_ptr<Engine::GameObject>>>;

    void CheckObjects();
    // Shows the result of the last CheckObjects call, which the next one rebuilds. Entries are
    // weak, so lock each before use.
    const ObjectsByMaterial& Objects() const noexcept { return _objectsByMaterial; }

    static void Register(Engine::TypeBuilder<SceneMaterialChecker> type);

private:
    ObjectsByMaterial _objectsByMaterial;
};

#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"

namespace Game::Gameplay {

// Gives a module building one of its materials at random when it starts.
class RandomMaterial : public Engine::Component {
public:
    static void Register(Engine::TypeBuilder<RandomMaterial> type);

protected:
    void Start() override;

private:
    std::weak_ptr<Engine::Rendering::Renderer> _renderer;
    std::vector<std::shared_ptr<Engine::Rendering::Material>> _materials;
};

} // namespace Game::Gameplay

#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/SpriteRenderer.h"

// At start gives all its sprite renderers one colour picked at random from a list.
class SpriteColorRandomizer : public Engine::Component {
public:
    static void Register(Engine::TypeBuilder<SpriteColorRandomizer> type) {
        type.Field("colors", &SpriteColorRandomizer::_colors).Field("renderers", &SpriteColorRandomizer::_renderers);
    }

protected:
    void Start() override;

private:
    std::vector<Engine::Color> _colors;
    std::vector<std::weak_ptr<Engine::Rendering::SpriteRenderer>> _renderers;
};

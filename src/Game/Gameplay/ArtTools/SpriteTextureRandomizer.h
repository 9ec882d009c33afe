#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Gameplay/ArtTools/RandomTexture.h"

// At start gives all its sprite renderers one sprite picked at random, in one of its colours.
class SpriteTextureRandomizer : public Engine::Component {
public:
    static void Register(Engine::TypeBuilder<SpriteTextureRandomizer> type) {
        type.Field("textures", &SpriteTextureRandomizer::_textures).Field("renderers", &SpriteTextureRandomizer::_renderers);
    }

protected:
    void Start() override;

private:
    std::vector<RandomTexture> _textures;
    std::vector<std::weak_ptr<Engine::Rendering::SpriteRenderer>> _renderers;
};

#pragma once

#include <memory>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Data/TypeBuilder.h"

// A sprite and the colours it may be shown in.
struct RandomTexture {
    std::shared_ptr<Engine::Sprite> texture;
    std::vector<Engine::Color> colors;

    static void Register(Engine::TypeBuilder<RandomTexture> type) { type.Field("texture", &RandomTexture::texture).Field("colors", &RandomTexture::colors); }
};

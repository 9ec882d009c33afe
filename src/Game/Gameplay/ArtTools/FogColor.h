#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/SpriteRenderer.h"

// One fog sprite's recorded colour and alpha.
struct FogColor {
    std::weak_ptr<Engine::Rendering::SpriteRenderer> fogSprite;
    Engine::Color fogColor = Engine::Color::White();
    float alpha = 0.0f;

    // Record the sprite's colour and alpha.
    void ChangeColor();
    // Write the recorded colour to the sprite and record its alpha.
    void ChangeSpriteColor();
    // Put the recorded alpha into the colour and write it to the sprite.
    void ChangeAlpha();

    static void Register(Engine::TypeBuilder<FogColor> type) {
        type.Field("fogSprite", &FogColor::fogSprite).Field("fogColor", &FogColor::fogColor).Field("alpha", &FogColor::alpha);
    }
};

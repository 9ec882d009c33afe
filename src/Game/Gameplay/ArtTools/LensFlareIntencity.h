#pragma once

#include <memory>

#include "Engine/Rendering/LensFlare.h"
#include "Engine/Data/TypeBuilder.h"

// A lens flare and how strongly it follows the shared blink intensity.
struct LensFlareIntencity {
    std::weak_ptr<Engine::Rendering::LensFlare> LensFlare;
    float IntensityMultiplier = 1.0f;

    static void Register(Engine::TypeBuilder<LensFlareIntencity> type) { type.Field("LensFlare", &LensFlareIntencity::LensFlare).Field("IntensityMultiplier", &LensFlareIntencity::IntensityMultiplier); }
};

/*
 * Holds the setters that keep a decal's fade factor and a volume's weight within 0 to 1, and
 * registers four rendering component types by name. Both setters pass their current value to the
 * shared clamp as the fallback.
 */
#include <cmath>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Rendering/DecalProjector.h"
#include "Engine/Rendering/LensFlare.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Volume.h"

namespace Engine::Rendering {

namespace {

float Clamp01(float value, float keep) noexcept
{
    // NaN compares false with both bounds and would slip through the clamp below, so it is
    // replaced by the value to keep. Otherwise 1.5 gives 1 and -0.2 gives 0.
    if (std::isnan(value)) return keep;
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

} // namespace

void DecalProjector::SetFadeFactor(float fade) noexcept { _fadeFactor = Clamp01(fade, _fadeFactor); }

void DecalProjector::Register(Engine::TypeBuilder<DecalProjector> type)
{
    type.Field("material", &DecalProjector::_material)
        .Field("fadeFactor", &DecalProjector::_fadeFactor)
        .Field("size", &DecalProjector::_size);
}

void Volume::SetWeight(float weight) noexcept { _weight = Clamp01(weight, _weight); }

static const Engine::TypeRegistration<DecalProjector> s_decalType{"Engine::Rendering::DecalProjector"};
static const Engine::TypeRegistration<Volume> s_volumeType{"Engine::Rendering::Volume"};
static const Engine::TypeRegistration<Light> s_lightType{"Engine::Rendering::Light"};
static const Engine::TypeRegistration<LensFlare> s_lensFlareType{"Engine::Rendering::LensFlare"};

} // namespace Engine::Rendering

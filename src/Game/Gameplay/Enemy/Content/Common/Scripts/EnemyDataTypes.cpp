#include "Engine/Data/TypeRegistration.h"
#include "Engine/Data/TypeRegistry.h"
#include "Engine/Math/LayerMask.h"

namespace Game::Gameplay {

namespace {

// Enemy templates author layer masks (sight, explosions) as {"value": bits}; the engine's built-in
// value types do not list the mask yet, so it is registered here unless it already is.
bool RegisterLayerMask() {
    if (Engine::TypeRegistry::Instance().Find("Engine::LayerMask")) return false;
    static const Engine::TypeRegistration<Engine::LayerMask> s_layerMask{
        "Engine::LayerMask", [](Engine::TypeBuilder<Engine::LayerMask> type) { type.Field("value", &Engine::LayerMask::value); }};
    return true;
}

const bool s_layerMaskRegistered = RegisterLayerMask();

} // namespace

} // namespace Game::Gameplay

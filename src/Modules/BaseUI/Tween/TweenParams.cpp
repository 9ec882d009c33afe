/*
 * Chooses between a tween's own parameters and those of a shared asset, and registers the three
 * tween types.
 */
#include "Modules/BaseUI/Tween/TweenParams.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Modules/BaseUI/Tween/TweenConfig.h"
#include "Modules/BaseUI/Tween/TweenData.h"

namespace Modules::BaseUI::Tween {

// Returns a reference, not a copy: it lasts no longer than the object that holds the values.
const TweenParams& TweenData::Params() const {
    if (!UseConfig) return _params;
    // A missing config matters only when UseConfig is set.
    if (!_config) throw Engine::NullReferenceException("TweenData uses a config but none is set.");
    return _config->Params;
}

static const Engine::TypeRegistration<TweenParams> s_params{"Modules::BaseUI::Tween::TweenParams"};
static const Engine::TypeRegistration<TweenConfig> s_config{"Modules::BaseUI::Tween::TweenConfig"};
static const Engine::TypeRegistration<TweenData> s_data{"Modules::BaseUI::Tween::TweenData"};

} // namespace Modules::BaseUI::Tween

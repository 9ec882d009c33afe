#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Modules/BaseUI/Tween/TweenConfig.h"
#include "Modules/BaseUI/Tween/TweenParams.h"

namespace Modules::BaseUI::Tween {

// Tween parameters given in place or taken from a shared configuration asset.
struct TweenData {
    bool UseConfig = false;

    // The asset's parameters when UseConfig is set, else the ones given in place.
    const TweenParams& Params() const;

    void SetParams(const TweenParams& params) { _params = params; }
    void SetConfig(std::shared_ptr<TweenConfig> config) { _config = std::move(config); }

    static void Register(Engine::TypeBuilder<TweenData> type) {
        type.Field("UseConfig", &TweenData::UseConfig)
            .Field("params", &TweenData::_params)
            .Field("config", &TweenData::_config);
    }

private:
    TweenParams _params;
    std::shared_ptr<TweenConfig> _config;
};

} // namespace Modules::BaseUI::Tween

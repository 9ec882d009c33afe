#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/App/AppContextCreator.h"
#include "Game/App/LoadingPipeline.h"

namespace App {

// Drives the start of the boot scene: tween capacity, the app context, the frame rate and time
// scale, then the boot pipeline's run on the app loader, without the loading screen.
class AppBootstrapper : public Engine::Component {
public:
    static constexpr int TWEENS_CAPACITY = 1000;
    static constexpr int SEQUENCES_CAPACITY = 100;

    // The display's refresh rate as a frame rate: truncated toward zero; a ratio that gives no
    // 32-bit integer (a zero denominator) gives INT_MIN.
    static int RefreshFrameRate();

    static void Register(Engine::TypeBuilder<AppBootstrapper> type) {
        type.Field("loadingPipeline", &AppBootstrapper::_loadingPipeline)
            .Field("appContextCreator", &AppBootstrapper::_appContextCreator)
            .Field("isUseCustromFrameRate", &AppBootstrapper::_isUseCustromFrameRate)
            .Field("frameRate", &AppBootstrapper::_frameRate);
    }

    void SetLoadingPipeline(std::shared_ptr<LoadingPipeline> pipeline) { _loadingPipeline = std::move(pipeline); }
    void SetAppContextCreator(std::shared_ptr<AppContextCreator> creator) { _appContextCreator = std::move(creator); }
    void SetCustomFrameRate(bool use, int frameRate) {
        _isUseCustromFrameRate = use;
        _frameRate = frameRate;
    }

protected:
    // Missing configuration (creator, pipeline, the context's loader) throws
    // NullReferenceException, which the engine logs.
    void Start() override;

private:
    std::shared_ptr<LoadingPipeline> _loadingPipeline;
    std::shared_ptr<AppContextCreator> _appContextCreator;
    bool _isUseCustromFrameRate = false;
    int _frameRate = 60;
};

} // namespace App

/*
 * Start depends on its order: the creator has to spawn the context before AppContext::Instance is
 * asked for it, and the loader comes out of that context. Each piece of configuration is checked
 * only when it is reached, so a missing pipeline throws after the context has been made and the
 * frame rate set.
 */
#include "Game/App/AppBootstrapper.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Tweens/Tweens.h"
#include "Game/App/AppContext.h"
#include "Game/App/AppLoader.h"
#include "Game/Codegen/Context/AppContextAPI.h"

namespace App {

static const Engine::TypeRegistration<AppBootstrapper> s_type{"App::AppBootstrapper"};

int AppBootstrapper::RefreshFrameRate() {
    // The ratio is cut, not rounded: 59.94 gives 59.
    return Engine::Mathf::Detail::ToInt(Engine::Rendering::Screen::RefreshRateRatio().Value());
}

void AppBootstrapper::Start() {
    Engine::Tweens::SetTweensCapacity(TWEENS_CAPACITY, SEQUENCES_CAPACITY);

    if (!_appContextCreator) throw Engine::NullReferenceException("AppBootstrapper has no app context creator.");
    _appContextCreator->TrySpawn();

    if (_isUseCustromFrameRate) {
        Engine::Time::SetTargetFrameRate(_frameRate);
    } else {
        Engine::Time::SetTargetFrameRate(-1);
        Engine::Time::SetTargetFrameRate(RefreshFrameRate());
    }

    const auto context = AppContext::Instance();
    if (!context) throw Engine::NullReferenceException("AppBootstrapper: there is no app context.");
    const auto loader = Corvel::Contexts::AppContextAPI::GetAppLoader(*context);
    if (!loader) throw Engine::NullReferenceException("AppBootstrapper: the app context has no app loader.");
    if (!_loadingPipeline) throw Engine::NullReferenceException("AppBootstrapper has no loading pipeline.");

    Engine::Time::SetTimeScale(1.0f);
    // Stored in the loader as well as run, so a later Load without a new SetTasks repeats this
    // same list.
    loader->SetTasks(_loadingPipeline->LoadingTasks());
    // Fire and forget: the run goes on on the main loop; the loading screen is not asked for.
    loader->LoadAsync(loader->Tasks());
}

} // namespace App

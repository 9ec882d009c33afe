/*
 * Spawns the app context on demand. A live context ends the call before the template is checked,
 * so a missing template throws only when needed.
 */
#include "Game/App/AppContextCreator.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/App/AppContext.h"

namespace App {

static const Engine::TypeRegistration<AppContextCreator> s_type{"App::AppContextCreator"};

void AppContextCreator::TrySpawn() {
    if (AppContext::Instance()) return;
    if (!_appContext) throw Engine::NullReferenceException("AppContextCreator has no app context template.");
    _appContext->Instantiate();
}

} // namespace App

/*
 * Passes button calls on to the LoadSceneService of the current app context. The service is looked
 * up at each call and not stored, so the component holds no reference to a context.
 */
#include "Game/App/LoadComponent.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"
#include "Game/App/AppContext.h"
#include "Game/App/LoadSceneService.h"
#include "Game/Codegen/Context/AppContextAPI.h"

namespace App {

namespace {

std::shared_ptr<LoadSceneService> SceneService() {
    const auto context = AppContext::Instance();
    if (!context) return nullptr;
    return Corvel::Contexts::AppContextAPI::GetLoadSceneService(*context);
}

const Engine::TypeRegistration<LoadComponent> s_type{"App::LoadComponent"};
const bool s_calls = [] {
    // The cast picks the text overload of LoadScene; the bare name would be ambiguous. The
    // lambda's result only serves to run the registration during static initialisation.
    Engine::UI::UICalls::Add<static_cast<void (LoadComponent::*)(std::string_view)>(&LoadComponent::LoadScene)>(
        "LoadScene");
    Engine::UI::UICalls::Add<&LoadComponent::LoadCampHub>("LoadCampHub");
    return true;
}();

} // namespace

void LoadComponent::LoadScene(std::string_view sceneName) {
    if (const auto service = SceneService()) service->LoadLevel(std::string(sceneName));
}

void LoadComponent::LoadScene(int) {}

void LoadComponent::LoadCampHub() {
    if (const auto service = SceneService()) service->LoadCampHub();
}

} // namespace App

/*
 * Turns the camp tutorial's progress into a save record and back. Loading sets the index of the
 * last finished step and starts the one after it; saving reads the current index from the same
 * shared state, which CampTutorial::Install must have created beforehand.
 */
#include "Game/Meta/Camp/Tutorial/CampTutorialSaveLoader.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/Tutorial/CampTutorial.h"

namespace Game::Meta {

static const Engine::TypeRegistration<CampTutorialSaveData> s_type{
    "Game::Meta::CampTutorialSaveData", [](auto type) { type.Field("Index", &CampTutorialSaveData::Index); }};

namespace {
TutorialState& StateOf(CampTutorial& tutorial) {
    if (!tutorial.State()) throw Engine::NullReferenceException("The camp tutorial has no state.");
    return *tutorial.State();
}
} // namespace

void CampTutorialSaveLoader::SetupData(CampTutorial& service, const CampTutorialSaveData& data) {
    // The index must be set before the next step starts: a saved 1 (InfirmaryBuild) goes on with 2
    // (InfirmaryBuildFinish).
    StateOf(service).SetupIndex(data.Index);
    StateOf(service).StartNextStep();
}

void CampTutorialSaveLoader::SetupByDefault(CampTutorial& service) {
    // One before StartDialog, which is 0, so the next step is the first.
    StateOf(service).SetupIndex(-1);
    StateOf(service).StartNextStep();
}

CampTutorialSaveData CampTutorialSaveLoader::ConvertToData(CampTutorial& service) {
    return CampTutorialSaveData{StateOf(service).CurrentStepIndex()};
}

std::shared_ptr<CampTutorial> CampTutorialSaveLoader::GetService() {
    const std::shared_ptr<CampContext> context = CampContext::Instance();
    if (!context) throw Engine::NullReferenceException("The camp context is missing.");
    return Corvel::Contexts::CampContextAPI::GetCampTutorial(*context);
}

} // namespace Game::Meta

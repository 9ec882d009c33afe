/*
 * Moves the camp dialog state between the save record and the controller of the current quest
 * scene. Both directions copy the whole record, so the saved data and the running state never
 * share memory.
 */
#include "Game/Meta/DialogSystem/CampDialogDataSaveLoader.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/Quests/QuestSceneContext.h"

namespace Game::Meta {

// The save structs have no Register method of their own, so their fields are listed in a lambda
// here.
static const Engine::TypeRegistration<CampDialogSaveData> s_dialog{"Game::Meta::CampDialogSaveData", [](auto type) {
    type.Field("Id", &CampDialogSaveData::Id).Field("IsActive", &CampDialogSaveData::IsActive);
}};
static const Engine::TypeRegistration<CampDialogsSaveData> s_record{"Game::Meta::CampDialogsSaveData", [](auto type) {
    type.Field("OpenedHeroes", &CampDialogsSaveData::OpenedHeroes)
        .Field("ActiveDialogs", &CampDialogsSaveData::ActiveDialogs)
        .Field("RemovedDialogs", &CampDialogsSaveData::RemovedDialogs);
}};

// Null outside a quest scene.
std::shared_ptr<CampDialogsController> CampDialogDataSaveLoader::GetService() {
    const auto context = QuestSceneContext::Current();
    return context ? Corvel::Contexts::GameContextAPI::GetCampDialogsController(*context) : nullptr;
}

void CampDialogDataSaveLoader::SetupData(CampDialogsController& controller, const CampDialogsSaveData& data) {
    // The controller gets a new record object; a reference taken earlier from OpenedCharacters()
    // does not follow it.
    controller.SaveData = std::make_shared<CampDialogsSaveData>(data);
}

CampDialogsSaveData CampDialogDataSaveLoader::ConvertToData(CampDialogsController& controller) {
    return controller.SaveData ? *controller.SaveData : CampDialogsSaveData{};
}

} // namespace Game::Meta

/*
 * Describes the camp dialog configuration types to the engine, field by field, so that their data
 * can be filled by name. It also holds the two pieces of logic that go with them: the shuffled
 * filler list and the names of the places.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/DialogSystem/AllCampDialogsConfig.h"
#include "Game/Meta/DialogSystem/AllEmptyDialogsConfig.h"
#include "Game/Meta/DialogSystem/CampDialogDataConfig.h"
#include "Game/Meta/DialogSystem/CampDialogPlaceType.h"
#include "Modules/Extensions/EnumerableExtension.h"

namespace Game::Meta {

static const Engine::TypeRegistration<CampDialogDataConfig> s_dialog{"Game::Meta::CampDialogDataConfig"};
static const Engine::TypeRegistration<AllCampDialogsConfig> s_all{"Game::Meta::AllCampDialogsConfig"};
static const Engine::TypeRegistration<AllEmptyDialogsConfig> s_empty{"Game::Meta::AllEmptyDialogsConfig"};

void CampDialogDataConfig::Register(Engine::TypeBuilder<CampDialogDataConfig> type) {
    type.Field("Id", &CampDialogDataConfig::Id)
        .Field("Dialog_LocalizationKey", &CampDialogDataConfig::Dialog_LocalizationKey)
        .Field("IsEmptyDialog", &CampDialogDataConfig::IsEmptyDialog)
        .Field("DialogPlaces", &CampDialogDataConfig::DialogPlaces)
        .Field("Characters", &CampDialogDataConfig::Characters)
        .Field("Models", &CampDialogDataConfig::Models)
        .Field("NextDialogsId", &CampDialogDataConfig::NextDialogsId);
}

void AllCampDialogsConfig::Register(Engine::TypeBuilder<AllCampDialogsConfig> type) {
    type.Field("CampDialogs", &AllCampDialogsConfig::CampDialogs);
}

void AllEmptyDialogsConfig::Register(Engine::TypeBuilder<AllEmptyDialogsConfig> type) {
    // The list is private; Register reaches it as a member of the class.
    type.Field("dialogs", &AllEmptyDialogsConfig::_dialogs);
}

std::vector<std::shared_ptr<CampDialogDataConfig>> AllEmptyDialogsConfig::GetEmptyDialogs() const {
    // Shuffling a copy keeps the configured order intact. Only the pointers are copied, so the
    // configs themselves are shared with the caller.
    auto dialogs = _dialogs;
    Modules::Extensions::EnumerableExtension::Shuffle(dialogs);
    return dialogs;
}

const char* ToString(CampDialogPlaceType place) {
    switch (place) {
    case CampDialogPlaceType::Bus: return "Bus";
    case CampDialogPlaceType::Armory: return "Armory";
    case CampDialogPlaceType::AssemblyStation: return "AssemblyStation";
    case CampDialogPlaceType::Infirmary: return "Infirmary";
    case CampDialogPlaceType::Pickup: return "Pickup";
    }
    // Reached only by a number outside the enum, so 7 gives "7". The buffer outlives the call, but
    // the next such number on the same thread overwrites it: copy the text if it must last.
    static thread_local std::string number;
    number = std::to_string(static_cast<int>(place));
    return number.c_str();
}

} // namespace Game::Meta

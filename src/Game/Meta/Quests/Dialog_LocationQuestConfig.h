#pragma once

#include <memory>

#include "Game/Meta/DialogSystem/CampDialogDataConfig.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"

namespace Game::Meta {

// Completes when the camp dialog has been played: it is offered in the camp (first in line when
// forced) and the quest waits for its dialog to end.
class Dialog_LocationQuestConfig : public LocationQuestConfig {
public:
    std::shared_ptr<CampDialogDataConfig> CampDialogData;
    bool ForceReplaceDialog = false;

    std::shared_ptr<LocationQuest> CreateQuest() override;

    static void Register(Engine::TypeBuilder<Dialog_LocationQuestConfig> type);
};

} // namespace Game::Meta

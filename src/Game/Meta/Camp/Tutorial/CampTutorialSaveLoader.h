#pragma once

#include <memory>

#include "Game/Meta/Camp/Tutorial/CampTutorial.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialSaveData.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace Game::Meta {

// The camp tutorial's record over the camp context's tutorial (camp key 65). No save manager
// lists it: the tutorial's load task and save observer call it directly. It needs the camp
// context (a missing one throws); a context without the tutorial is logged and skipped.
class CampTutorialSaveLoader : public Modules::SaveSystem::SaveLoader<CampTutorialSaveData, CampTutorial> {
protected:
    void SetupData(CampTutorial& service, const CampTutorialSaveData& data) override;
    CampTutorialSaveData ConvertToData(CampTutorial& service) override;
    std::shared_ptr<CampTutorial> GetService() override;
    void SetupByDefault(CampTutorial& service) override;
};

} // namespace Game::Meta

#pragma once

#include <memory>
#include <string_view>

#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/Quests/GlobalQuestsData.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace Game::Meta {

class GlobalQuest;
class LocationQuest;
class SubQuest;

// The quest record of game.save over the scene's quest manager (key 31). Loading runs after the
// trees are built and before the game starts; a game without the record starts the prologue.
class GlobalQuestsSaveLoader : public Modules::SaveSystem::SaveLoader<GlobalQuestsData, GlobalQuestManager> {
public:
    static constexpr std::string_view StartQuestId = "0_Prologue_GlobalQuest";

    static GlobalQuestData GetGlobalQuestData(const GlobalQuest& quest);
    static SubQuestData GetSubQuestData(const SubQuest& quest);
    static LocationQuestData GetLocationQuestData(const LocationQuest& quest);
    static void SetupSubQuestData(const SubQuestData& data, SubQuest& quest);
    // The index is the last position (no caller).
    static bool IsLastSubQuest(const GlobalQuest& quest);

protected:
    void SetupData(GlobalQuestManager& manager, const GlobalQuestsData& data) override;
    GlobalQuestsData ConvertToData(GlobalQuestManager& manager) override;
    std::shared_ptr<GlobalQuestManager> GetService() override;
    void SetupByDefault(GlobalQuestManager& manager) override;
};

} // namespace Game::Meta

/*
 * Runs the infirmary's item quest with its own visuals: FindItemLocationQuest watches the
 * inventory, while this class lights the piles' track points at the start and hides the piles at
 * completion.
 */
#include "Game/Meta/Quests/FindInfirmaryMaterialsLocationQuest.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/InfirmaryTrashInventories.h"
#include "Game/Meta/Quests/LocationQuestUseCases.h"

namespace Game::Meta {

static const Engine::TypeRegistration<FindInfirmaryMaterialsLocationQuestConfig> s_type{
    "Game::Meta::FindInfirmaryMaterialsLocationQuestConfig"};

std::shared_ptr<LocationQuest> FindInfirmaryMaterialsLocationQuestConfig::CreateQuest() {
    return std::make_shared<FindInfirmaryMaterialsLocationQuest>(SelfAs<FindInfirmaryMaterialsLocationQuestConfig>());
}

namespace {
// Searched anew on each call; both callers handle a null result.
std::shared_ptr<InfirmaryTrashInventories> TrashInventories() { return Engine::FindObjectOfType<InfirmaryTrashInventories>(); }
} // namespace

FindInfirmaryMaterialsLocationQuest::FindInfirmaryMaterialsLocationQuest(std::shared_ptr<FindInfirmaryMaterialsLocationQuestConfig> config)
    : FindItemLocationQuest(std::move(config)) {}

void FindInfirmaryMaterialsLocationQuest::OnStart() {
    // Runs first because it may complete the quest at once, which the state check below has to
    // see.
    FindItemLocationQuest::OnStart();
    // Comes after the base start, so a pointer shown during it is hidden again.
    LocationQuestUseCases::HidePointer();
    // Materials held already complete the quest above; its piles then stay dark.
    if (State() != QuestState::Started) return;
    if (const auto trash = TrashInventories()) trash->ActivateTrackPoints();
}

void FindInfirmaryMaterialsLocationQuest::OnComplete() {
    // The base OnComplete, which would do this, isn't called here; without this line the inventory
    // callback would stay subscribed.
    Unsubscribe();
    if (const auto trash = TrashInventories()) {
        trash->Hide();
        trash->DeactivateTrackPoints();
    }
}

} // namespace Game::Meta

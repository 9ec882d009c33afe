/*
 * Builds the scene's quest trees from configuration and turns calls by id into operations on a
 * quest manager. Init fills the manager this component owns, and OnStartGame then launches it.
 * Starting and completing a quest go to that owned manager, while the step and jump calls look the
 * manager up in the current scene context each time. Init has to come before the calls by id,
 * because a quest that has not been added is not found.
 */
#include "Game/Meta/Quests/GlobalQuestController.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Meta/Quests/GlobalQuest.h"
#include "Game/Meta/Quests/GlobalQuestConfig.h"
#include "Game/Meta/Quests/GlobalQuestConfigService.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"
#include "Game/Meta/Quests/QuestSceneContext.h"
#include "Game/Meta/Quests/SubQuestConfig.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

static const Engine::TypeRegistration<GlobalQuestController> s_type{"Game::Meta::GlobalQuestController"};

namespace {
struct Calls {
    // Each cast picks the overload that takes text; the bare method name would be ambiguous, since
    // a config overload exists beside it.
    Calls() {
        using C = GlobalQuestController;
        Engine::UI::UICalls::Add<static_cast<void (C::*)(std::string_view)>(&C::StartQuest)>("StartQuest");
        Engine::UI::UICalls::Add<static_cast<void (C::*)(std::string_view)>(&C::CompleteQuest)>("CompleteQuest");
        Engine::UI::UICalls::Add<static_cast<void (C::*)(std::string_view)>(&C::GoToNextStep)>("GoToNextStep");
        Engine::UI::UICalls::Add<static_cast<void (C::*)(std::string_view)>(&C::StartFromSubQuest)>("StartFromSubQuest");
        Engine::UI::UICalls::Add<static_cast<void (C::*)(std::string_view)>(&C::StartFromLocationQuest)>(
            "StartFromLocationQuest");
    }
};
// Constructing this object performs the registrations during static initialisation; nothing else
// refers to it.
const Calls s_calls;
} // namespace

void GlobalQuestController::Register(Engine::TypeBuilder<GlobalQuestController> type) {
    type.Field("configService", &GlobalQuestController::_configService)
        .Field("startDebugQuests", &GlobalQuestController::_startDebugQuests);
}

GlobalQuestController::GlobalQuestController() : _globalQuestManager(std::make_shared<Game::Meta::GlobalQuestManager>()) {}

void GlobalQuestController::Init(Corvel::Contexts::IContext&) {
    P::Log(this, "Init quests");
    // Without a config service the manager stays empty, and later calls by id find no quest.
    if (!_configService) return;
    // The order of Configs matters: the manager picks the next global quest in the order they are
    // added here.
    for (const auto& config : _configService->Configs)
        if (config) _globalQuestManager->AddQuest(config->CreateQuest());
}

void GlobalQuestController::OnStartGame() {
    // Set before the launch, because the starts made inside it reach location quests, which fire
    // no scene event while this is false.
    _gameIsStarted = true;
    _globalQuestManager->OnStartGame();
}

void GlobalQuestController::StartQuest(const std::shared_ptr<GlobalQuestConfig>& config) {
    if (config) StartQuest(std::string_view(config->Id));
}
// The id is copied into a string of its own, so the manager does not depend on the caller's text
// while listeners run.
void GlobalQuestController::StartQuest(std::string_view id) { _globalQuestManager->StartGlobalQuest(std::string(id)); }

void GlobalQuestController::CompleteQuest(const std::shared_ptr<GlobalQuestConfig>& config) {
    if (config) CompleteQuest(std::string_view(config->Id));
}
void GlobalQuestController::CompleteQuest(std::string_view id) { _globalQuestManager->CompleteQuest(std::string(id)); }

void GlobalQuestController::GoToNextStep(const std::shared_ptr<GlobalQuestConfig>& config) {
    if (config) GoToNextStep(std::string_view(config->Id));
}
void GlobalQuestController::GoToNextStep(std::string_view id) {
    // With no scene context or no manager in it, the call does nothing and logs nothing; the two
    // jumps below behave the same.
    if (const auto manager = SceneManager()) manager->GoToNextQuest(std::string(id));
}

void GlobalQuestController::StartFromSubQuest(const std::shared_ptr<SubQuestConfig>& config) {
    if (config) StartFromSubQuest(std::string_view(config->Id));
}
void GlobalQuestController::StartFromSubQuest(std::string_view id) {
    if (const auto manager = SceneManager()) manager->StartFromSubQuest(std::string(id));
}

void GlobalQuestController::StartFromLocationQuest(const std::shared_ptr<LocationQuestConfig>& config) {
    if (config) StartFromLocationQuest(std::string_view(config->Id));
}
void GlobalQuestController::StartFromLocationQuest(std::string_view id) {
    if (const auto manager = SceneManager()) manager->StartFromLocationQuest(std::string(id));
}

std::shared_ptr<Game::Meta::GlobalQuestManager> GlobalQuestController::SceneManager() {
    const auto context = QuestSceneContext::Current();
    return context ? Corvel::Contexts::QuestsContextAPI::GetGlobalQuestManager(*context) : nullptr;
}

} // namespace Game::Meta

/*
 * Puts the camp scene together: installers fill a context with the camp's values, systems and save
 * loaders, while listeners carry out the camp's start and finish steps. Saving goes through the
 * app context, by adding loaders to its save manager, or through AppSaver. Scene objects are held
 * weakly and locked at the moment of use, so one that has been destroyed arrives as null. The
 * quest and dialog listeners look up their partners in the gameplay context when the game starts,
 * and do nothing if that context or the partner is absent.
 */
#include <memory>

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/AppContext.h"
#include "Game/App/AppUseCases.h"
#include "Game/App/GameInfoSaveLoader.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Camp/CampBuildings/Armory/ArmoryBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Armory/UpgradeDetailController.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeController.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuildingService.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuilding.h"
#include "Game/Meta/Camp/CampHudView.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/Camp/Tutorial/CampTutorial.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/DialogSystem/DialogPointsController.h"
#include "Game/Meta/Inventory/Craft/CraftingBuilding.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/WorldMap/WorldMapView.h"
#include "Game/_Dev/CheckPoints/CheckPointSaveLoader.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeInstaller.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeSaveLoader.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageInventorySaveLoader.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalSaveLoader.h"
#include "Game/Meta/Camp/CampBuildings/Storage/PlayerInventorySaveLoader.h"
#include "Game/Meta/Camp/CampContextInstaller.h"
#include "Game/Meta/Camp/CampDeactivatedDialogSaver.h"
#include "Game/Meta/Camp/CampListenerInstaller.h"
#include "Game/Meta/Camp/CampSaveInstaller.h"
#include "Game/Meta/Camp/CampUncompleteRelatedQuestInstaller.h"
#include "Game/Meta/Camp/CampViewInstaller.h"
#include "Game/Meta/Camp/DEBUG_SaveLoader.h"
#include "Game/Meta/Camp/FinishGameContextInstaller.h"
#include "Game/Meta/Camp/GameSaveInstaller.h"
#include "Game/Meta/DialogSystem/CampDialogDataSaveLoader.h"
#include "Game/Meta/HeroUpgrades/SaveLoad/HeroesSaveLoader.h"
#include "Game/Meta/Inventory/Craft/CraftSlotsSaveLoader.h"
#include "Game/Meta/Notes/NotesSaveLoader.h"
#include "Game/Meta/Quests/GlobalQuest.h"
#include "Game/Meta/Quests/GlobalQuestsSaveLoader.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"
#include "Game/Meta/Quests/SubQuest.h"
#include "Game/Meta/Quests/SubQuestConfig.h"
#include "Game/Meta/WorldMap/DailyHardCurrencySaveLoader.h"
#include "Game/_Dev/Shop/Scripts/ShopCheckout.h"
#include "Game/_Dev/Shop/Scripts/ShopSaveLoader.h"
#include "Game/Utils/P.h"
#include "Game/_Dev/Shop/Scripts/ShopView.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Modules/SaveSystem/Time/TimeSaveLoader.h"

namespace Game::Meta {

using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::IContext;
using Corvel::Contexts::QuestsContextAPI;

namespace {

// Null when there is no app context; the save installers below then add nothing. The manager is
// looked up on each call and not cached.
std::shared_ptr<Modules::SaveSystem::SaveLoadManager> GameSaveManager() {
    const std::shared_ptr<::App::AppContext> app = ::App::AppContext::Instance();
    if (!app) return nullptr;
    return AppContextAPI::GetSaveLoadManager(*app);
}

// The result is dropped on purpose, so the callers below carry on the same way whether or not the
// save succeeded.
void Save() { (void)::App::SaveSystem::AppSaver::Save(); }

} // namespace

// ---- installers

CampContextInstaller::CampContextInstaller()
    : _buildingUpgradeInstaller(std::make_shared<BuildingUpgradeInstaller>()),
      _campViewInstaller(std::make_shared<CampViewInstaller>()),
      _campSaveInstaller(std::make_shared<CampSaveInstaller>()) {}

// The tutorial is installed before it is published under its key, so whoever reads it from the
// context gets it after its own Install. The nested installers come last, when the camp values are
// already in the context. The weak fields are locked once, here: a field set later does not reach
// the context.
void CampContextInstaller::Install(IContext& context) {
    if (_campTutorial) _campTutorial->Install();
    CampContextAPI::AddCampBuildingService(context, _campBuildingService.lock());
    CampContextAPI::AddHospitalBuilding(context, _hospitalBuilding.lock());
    CampContextAPI::AddCraftingBuilding(context, _craftingBuilding.lock());
    CampContextAPI::AddArmoryBuilding(context, _armoryBuilding.lock());
    QuestsContextAPI::AddDialogPointsController(context, _dialogPointsController.lock());
    CampContextAPI::AddUpgradeDetailController(context, _upgradeDetailController.lock());
    CampContextAPI::AddWorldMapView(context, _worldMapView.lock());
    CampContextAPI::AddShopView(context, _shopView.lock());
    CampContextAPI::AddShopCheckout(context, _shopCheckout.lock());
    CampContextAPI::AddCampTutorial(context, _campTutorial);
    // The constructor creates these three, but they are registered fields as well and may hold
    // null, hence the checks. A null one skips just its own part.
    if (_buildingUpgradeInstaller) _buildingUpgradeInstaller->Install(context);
    if (_campViewInstaller) _campViewInstaller->Install(context);
    if (_campSaveInstaller) _campSaveInstaller->Install(context);
}

// The strings are independent of the member names: renaming a member leaves them as they are, and
// changing a string changes the name under which the field is registered.
void CampContextInstaller::Register(Engine::TypeBuilder<CampContextInstaller> type) {
    type.Field("campBuildingService", &CampContextInstaller::_campBuildingService)
        .Field("hospitalBuilding", &CampContextInstaller::_hospitalBuilding)
        .Field("craftingBuilding", &CampContextInstaller::_craftingBuilding)
        .Field("armoryBuilding", &CampContextInstaller::_armoryBuilding)
        .Field("dialogPointsController", &CampContextInstaller::_dialogPointsController)
        .Field("upgradeDetailController", &CampContextInstaller::_upgradeDetailController)
        .Field("worldMapView", &CampContextInstaller::_worldMapView)
        .Field("shopView", &CampContextInstaller::_shopView)
        .Field("shopCheckout", &CampContextInstaller::_shopCheckout)
        .Field("campTutorial", &CampContextInstaller::_campTutorial)
        .Field("buildingUpgradeInstaller", &CampContextInstaller::_buildingUpgradeInstaller)
        .Field("campViewInstaller", &CampContextInstaller::_campViewInstaller)
        .Field("campSaveInstaller", &CampContextInstaller::_campSaveInstaller);
}

// The controller is locked once and handed over twice, as a value to look up and as a system of
// the context, so both refer to the same object.
void BuildingUpgradeInstaller::Install(IContext& context) {
    auto controller = _upgradeController.lock();
    CampContextAPI::AddBuildingUpgradeController(context, controller);
    context.AddSystem(controller);
}

// The navigation view has no field of its own: it is taken from the HUD. With no HUD both values
// are added as null, which is why the HUD is tested before NavigationView is called.
void CampViewInstaller::Install(IContext& context) {
    auto hud = _campHudView.lock();
    CampContextAPI::AddCampHudView(context, hud);
    CampContextAPI::AddCampNavigationView(context, hud ? hud->NavigationView() : nullptr);
    context.AddSystem(hud);
}

// The context passed in is not used: the loaders go to the app context's manager. With no manager
// the step ends quietly and the rest of the camp installation stands.
void CampSaveInstaller::Install(IContext&) {
    auto manager = GameSaveManager();
    if (!manager) return;
    // The building levels go first: their rewards must be in place before the records below.
    manager->AddSaveLoader(std::make_shared<BuildingUpgradeSaveLoader>());
    // CampStorageInventorySaveLoader and the loaders after it rely on the position of the building
    // levels above; a new loader that depends on building rewards belongs below that one too.
    manager->AddSaveLoader(std::make_shared<CampStorageInventorySaveLoader>());
    manager->AddSaveLoader(std::make_shared<HospitalSaveLoader>());
    manager->AddSaveLoader(std::make_shared<CraftSlotsSaveLoader>());
    manager->AddSaveLoader(std::make_shared<ShopSaveLoader>());
}

// Like the camp's save installer it ignores its context and adds to the app context's manager, but
// here for records that are not tied to a camp building, such as quests, notes, heroes and the
// player inventory.
void GameSaveInstaller::Install(IContext&) {
    auto manager = GameSaveManager();
    if (!manager) return;
    manager->AddSaveLoader(std::make_shared<::App::GameInfoSaveLoader>());
    manager->AddSaveLoader(std::make_shared<CampDialogDataSaveLoader>());
    manager->AddSaveLoader(std::make_shared<GlobalQuestsSaveLoader>());
    manager->AddSaveLoader(std::make_shared<Gameplay::CheckPoints::CheckPointSaveLoader>());
    manager->AddSaveLoader(std::make_shared<Modules::SaveSystem::TimeSaveLoader>());
    manager->AddSaveLoader(std::make_shared<PlayerInventorySaveLoader>());
    manager->AddSaveLoader(std::make_shared<NotesSaveLoader>());
    manager->AddSaveLoader(std::make_shared<HeroUpgrades::HeroesSaveLoader>());
    manager->AddSaveLoader(std::make_shared<DailyHardCurrencySaveLoader>());
}

// Keeps the manager found in the given context. Until this has run, or if the context has none,
// Save and Load below do nothing.
void DEBUG_SaveLoader::Init(IContext& context) { _saveLoadManager = AppContextAPI::GetSaveLoadManager(context); }

// Goes straight to the manager, unlike the helper Save above, which goes through AppSaver.
void DEBUG_SaveLoader::Save() {
    if (_saveLoadManager) (void)_saveLoadManager->Save();
}

void DEBUG_SaveLoader::Load() {
    if (_saveLoadManager) (void)_saveLoadManager->Load();
}

// ---- listeners

CampListenerInstaller::CampListenerInstaller()
    : _campUncompleteRelatedQuestInstaller(std::make_shared<CampUncompleteRelatedQuestInstaller>()) {}

// The cast gives null both for a null member and for one that is not a start listener; in either
// case the action stays empty and is still passed on with the name. The lambda copies the shared
// pointer, so a member locked from a weak field stays alive for as long as the action exists.
void CampListenerInstaller::Start(const Engine::ObjectPtr& member, std::string_view name) {
    Engine::Action<> start;
    if (auto listener = std::dynamic_pointer_cast<Modules::Gameplay::IGameStartListener>(member))
        start = [listener] { listener->OnStartGame(); };
    ::App::AppUseCases::SafeExecute(start, name);
}

// The counterpart of Start for finish listeners. The two interfaces are tested separately, so a
// member may take part in one phase and not in the other.
void CampListenerInstaller::Finish(const Engine::ObjectPtr& member, std::string_view name) {
    Engine::Action<> finish;
    if (auto listener = std::dynamic_pointer_cast<Modules::Gameplay::IGameFinishListener>(member))
        finish = [listener] { listener->OnFinishGame(); };
    ::App::AppUseCases::SafeExecute(finish, name);
}

// The calls run in the written order. The related-quest step is last, so its quest reset and its
// save come after the other listeners have had their turn. The name given with each member is its
// field name, which still identifies the entry when the member itself is null.
void CampListenerInstaller::OnStartGame() {
    Start(_campHudView.lock(), "_campHudView");
    Start(_heroesView.lock(), "_heroesView");
    Start(_dialogPointsController.lock(), "_dialogPointsController");
    Start(_hospitalBuilding.lock(), "_hospitalBuilding");
    Start(_campBuildingService.lock(), "_campBuildingService");
    Start(_campDeactivatedDialogSaver, "_campDeactivatedDialogSaver");
    Start(_campTutorialSaveObserver, "_campTutorialSaveObserver");
    Start(_campLocationQuestSaveObserver, "_campLocationQuestSaveObserver");
    Start(_worldMapModule.lock(), "_worldMapModule");
    Start(_campUncompleteRelatedQuestInstaller, "_campUncompleteRelatedQuestInstaller");
}

// Runs in the same order as the start, not in reverse. The heroes view, the dialog points
// controller, the building service and the related-quest step get a start call but no finish call
// here.
void CampListenerInstaller::OnFinishGame() {
    Finish(_campHudView.lock(), "_campHudView");
    Finish(_hospitalBuilding.lock(), "_hospitalBuilding");
    Finish(_campDeactivatedDialogSaver, "_campDeactivatedDialogSaver");
    Finish(_campTutorialSaveObserver, "_campTutorialSaveObserver");
    Finish(_campLocationQuestSaveObserver, "_campLocationQuestSaveObserver");
    Finish(_worldMapModule.lock(), "_worldMapModule");
}

// The related-quest step is not among these fields, since the constructor creates it.
void CampListenerInstaller::Register(Engine::TypeBuilder<CampListenerInstaller> type) {
    type.Field("heroesView", &CampListenerInstaller::_heroesView)
        .Field("dialogPointsController", &CampListenerInstaller::_dialogPointsController)
        .Field("hospitalBuilding", &CampListenerInstaller::_hospitalBuilding)
        .Field("campHudView", &CampListenerInstaller::_campHudView)
        .Field("campBuildingService", &CampListenerInstaller::_campBuildingService)
        .Field("campDeactivatedDialogSaver", &CampListenerInstaller::_campDeactivatedDialogSaver)
        .Field("campTutorialSaveObserver", &CampListenerInstaller::_campTutorialSaveObserver)
        .Field("campLocationQuestSaveObserver", &CampListenerInstaller::_campLocationQuestSaveObserver)
        .Field("worldMapModule", &CampListenerInstaller::_worldMapModule);
}

// When the current sub-quest names related ones, they are set back to uncompleted on camp start
// and play is pointed at the first of them. For a current sub-quest C related to A and B, both A
// and B are uncompleted, the first location quest of A is started and the game is saved. If a link
// in the chain from context to config is absent, or the related list is empty, nothing changes and
// nothing is saved.
void CampUncompleteRelatedQuestInstaller::OnStartGame() {
    const auto context = Core::Player::GameContext::Instance();
    if (!context) return;
    const auto manager = QuestsContextAPI::GetGlobalQuestManager(*context);
    if (!manager) return;
    const std::shared_ptr<GlobalQuest> global = manager->GetCurrentGlobalQuest();
    if (!global) return;
    std::shared_ptr<SubQuest> current;
    // The order matters: current is filled by the call on the left, so it can be tested only after
    // that call has returned true.
    if (!global->TryGetCurrentQuest(current) || !current || !current->Config()) return;
    const auto& related = current->Config()->RelatedSubQuests;
    if (related.empty()) return;
    // Resetting the current sub-quest itself would undo the player's progress on every visit.
    for (const auto& config : related)
        if (config && config->Id == current->Config()->Id) {
            // The whole list is checked before the first reset. With C related to A and C, the
            // match on the second entry returns while A is still untouched, so the list is never
            // half reset.
            Game::P::LogWarning("The sub-quest '" + config->Id +
                                "' is among its own related sub-quests: they are not reset, or every camp visit would undo its progress.");
            return;
        }
    // Null entries are passed over here, as in the check above.
    for (const auto& config : related)
        if (config) manager->UncompleteSubQuest(config->Id);
    // Just the front entry counts: if it is null or has no usable first location quest, no
    // location quest is started, even when a later related sub-quest has one. The front call needs
    // the empty-list return further up.
    const auto& first = related.front();
    if (first && !first->LocationQuestConfigs.empty() && first->LocationQuestConfigs.front())
        manager->StartFromLocationQuest(first->LocationQuestConfigs.front()->Id);
    // Reached even when no location quest was started, so the uncompleted sub-quests are saved in
    // that case too.
    Save();
}

// The subscription holds a raw this, so it must be gone before the object is. Without a finish
// call beforehand, this is where it is removed.
CampDeactivatedDialogSaver::~CampDeactivatedDialogSaver() { OnFinishGame(); }

void CampDeactivatedDialogSaver::OnStartGame() {
    // Drops an earlier subscription first, so that two starts in a row do not lead to two saves
    // per dialog, and a changed controller is not left holding the old listener.
    OnFinishGame();
    const auto context = Core::Player::GameContext::Instance();
    if (!context) return;
    _campDialogsController = GameContextAPI::GetCampDialogsController(*context);
    if (_campDialogsController)
        _campDialogsController->OnDialogDeactivated.Subscribe(
            Engine::Action<>::Bind<&CampDeactivatedDialogSaver::OnDialogDeactivated>(this));
}

// Can be called repeatedly: the reset pointer marks the listener as detached, so a second call
// returns at once. The action is built from the same method and object as in the subscription, so
// that it matches the one to remove.
void CampDeactivatedDialogSaver::OnFinishGame() {
    if (!_campDialogsController) return;
    // Unsubscribing has to come before the reset, which may release the last reference to the
    // controller.
    _campDialogsController->OnDialogDeactivated.Unsubscribe(
        Engine::Action<>::Bind<&CampDeactivatedDialogSaver::OnDialogDeactivated>(this));
    _campDialogsController.reset();
}

void CampDeactivatedDialogSaver::OnDialogDeactivated() { Save(); }

// ---- registrations

static const Engine::TypeRegistration<CampContextInstaller> s_contextInstaller{"Game::Meta::CampContextInstaller"};
// The statics in this block are there for what their construction does; nothing in the code above
// reads them. Each string spells out the class name with its namespace, and the compiler does not
// check that the two agree.
static const Engine::TypeRegistration<BuildingUpgradeInstaller> s_upgradeInstaller{"Game::Meta::BuildingUpgradeInstaller"};
static const Engine::TypeRegistration<CampViewInstaller> s_viewInstaller{"Game::Meta::CampViewInstaller"};
static const Engine::TypeRegistration<CampSaveInstaller> s_campSaveInstaller{"Game::Meta::CampSaveInstaller"};
static const Engine::TypeRegistration<GameSaveInstaller> s_gameSaveInstaller{"Game::Meta::GameSaveInstaller"};
static const Engine::TypeRegistration<FinishGameContextInstaller> s_finishInstaller{"Game::Meta::FinishGameContextInstaller"};
static const Engine::TypeRegistration<DEBUG_SaveLoader> s_debugSaveLoader{"Game::Meta::DEBUG_SaveLoader"};
static const Engine::TypeRegistration<CampListenerInstaller> s_listenerInstaller{"Game::Meta::CampListenerInstaller"};
static const Engine::TypeRegistration<CampUncompleteRelatedQuestInstaller> s_relatedQuests{
    "Game::Meta::CampUncompleteRelatedQuestInstaller"};
static const Engine::TypeRegistration<CampDeactivatedDialogSaver> s_dialogSaver{"Game::Meta::CampDeactivatedDialogSaver"};

} // namespace Game::Meta

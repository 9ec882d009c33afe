#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Localization/Localization.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Meta/DialogSystem/CampDialogDataSaveLoader.h"
#include "Game/Meta/DialogSystem/CampDialogUniqueSceneController.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/DialogSystem/DialogManager.h"
#include "Game/Meta/DialogSystem/DialogPointsController.h"
#include "Game/Meta/Quests/QuestSceneFixture.h"
#include "Modules/SaveSystem/IGameRepository.h"
#include "Support/MemoryRepository.h"

namespace {

using namespace Game::Meta;
using Corvel::Contexts::GameContextAPI;
using Engine::LogLevel;
using Place = CampDialogPlaceType;
using Who = CharactersNames;

using TestSupport::MemoryRepository;

// A gameplay scene with the camp-dialog state, the five places (each with a button, a new mark
// and two points) and a dialog manager.
class CampDialogsTest : public QuestTesting::QuestSceneTest {
protected:
    void SetUp() override {
        QuestSceneTest::SetUp();
        config = std::make_shared<AllCampDialogsConfig>();
        BuildScene({});
        StartScene();
        dialogs = std::make_shared<CampDialogsController>();
        dialogs->AllCampDialogsConfig = config;
        GameContextAPI::AddCampDialogsController(*context, dialogs);
        dialogs->OnDialogDeactivated.Subscribe([this] { ++deactivated; });
        points = Engine::GameObject::Create("DialogPoints")->AddComponent<DialogPointsController>();
        for (const Place place : {Place::Bus, Place::Armory, Place::AssemblyStation, Place::Infirmary, Place::Pickup}) places[place] = MakePlace(ToString(place));
        points->SetPlaces(places[Place::Bus], places[Place::Armory], places[Place::AssemblyStation], places[Place::Infirmary], places[Place::Pickup]);
        figure = std::make_shared<Engine::ObjectTemplate>();
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {"Character.Roman": {"English": "Roman"}}})", "test"));
    }
    void TearDown() override {
        Engine::Localization::Instance().Reset();
        QuestSceneTest::TearDown();
    }

    std::shared_ptr<CampDialogPlace> MakePlace(const std::string& name) {
        auto place = Engine::GameObject::Create(name)->AddComponent<CampDialogPlace>();
        auto button = Engine::GameObject::Create(name + ".Button");
        auto icon = Engine::GameObject::Create(name + ".New");
        button->SetActive(false);
        icon->SetActive(false);
        place->SetDialogButton(button);
        place->SetNewDialogIcon(icon);
        place->SetPoints({Engine::GameObject::Create(name + ".P0")->Transform(), Engine::GameObject::Create(name + ".P1")->Transform()});
        buttons[name] = button;
        icons[name] = icon;
        return place;
    }

    std::shared_ptr<CampDialogDataConfig> Dialog(const std::string& id, std::vector<Place> where, std::vector<Who> who,
                                                 std::vector<std::string> next = {}) {
        auto dialog = std::make_shared<CampDialogDataConfig>();
        dialog->Id = id;
        dialog->Dialog_LocalizationKey = "Dialog." + id;
        dialog->DialogPlaces = std::move(where);
        dialog->Characters = std::move(who);
        dialog->NextDialogsId = std::move(next);
        config->CampDialogs[id] = dialog;
        return dialog;
    }

    std::string Placed(Place place) {
        const auto& dialog = places[place]->GetCampDialogDataConfig();
        return dialog ? dialog->Id : "";
    }
    std::vector<std::string> ActiveIds() const {
        std::vector<std::string> ids;
        for (const auto& dialog : dialogs->SaveData->ActiveDialogs) ids.push_back(dialog.Id + (dialog.IsActive ? "" : "(held)"));
        return ids;
    }
    int Saves() const {
        int saves = 0;
        for (const auto& message : log->Messages(LogLevel::Info)) saves += message == "SaveGame";
        return saves;
    }

    std::shared_ptr<AllCampDialogsConfig> config;
    std::shared_ptr<CampDialogsController> dialogs;
    std::shared_ptr<DialogPointsController> points;
    std::map<Place, std::shared_ptr<CampDialogPlace>> places;
    std::map<std::string, std::shared_ptr<Engine::GameObject>> buttons, icons;
    std::shared_ptr<Engine::ObjectTemplate> figure;
    int deactivated = 0;
};

TEST_F(CampDialogsTest, TheControllerKeepsCharactersAndDialogsAndLogsMisuse) {
    dialogs->OpenCharacter(Who::Cheryl);
    dialogs->OpenCharacter(Who::Cheryl);
    dialogs->RemoveCharacter(Who::PapaSam);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Add hero: Cheryl"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Current hero is already added: Cheryl"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Can't find hero to remove: PapaSam"));
    dialogs->RemoveCharacter(Who::Cheryl);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Remove hero: Cheryl"));
    EXPECT_TRUE(dialogs->OpenedCharacters().empty());

    Dialog("a", {Place::Bus}, {});
    Dialog("b", {Place::Bus}, {});
    dialogs->AddCampDialog("a");
    dialogs->AddCampDialog("a");
    dialogs->AddCampDialog("ghost");
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Already have dialog 'a'"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Dialog 'ghost' is not defined in config"));
    dialogs->AddCampDialog("b");
    dialogs->AddCampDialogToStart("b");
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Add camp dialog to start: b"));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "New list: \nb\na"));

    dialogs->DeactivateCampDialog("a");
    dialogs->DeactivateCampDialog("a");
    dialogs->DeactivateCampDialog("ghost");
    EXPECT_EQ(deactivated, 1);
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"b", "a(held)"}));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Deactivate camp dialog: a"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Camp dialog is already deactivated: a"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Can't find active camp dialog to deactivate: ghost"));
}

TEST_F(CampDialogsTest, RetiringHeldDialogsMakesTheirFollowUpsWaitAndSaves) {
    Dialog("a", {Place::Bus}, {}, {"c", "d"});
    Dialog("b", {Place::Armory}, {});
    Dialog("c", {Place::Bus}, {});
    Dialog("d", {Place::Pickup}, {});
    dialogs->AddCampDialog("a");
    dialogs->AddCampDialog("b");
    dialogs->RemoveDeactivatedCampDialogs();  // only waiting dialogs: still logs and saves
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"a", "b"}));

    dialogs->DeactivateCampDialog("a");
    dialogs->RemoveDeactivatedCampDialogs();
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(dialogs->SaveData->RemovedDialogs, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Remove camp dialog: a"));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Add removed camp dialog: a"));
    EXPECT_EQ(Saves(), 2);
    // A retired dialog stays retired, so follow-ups that name each other cannot loop.
    dialogs->AddCampDialog("a");
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Dialog 'a' is retired and is not added again"));
}

TEST_F(CampDialogsTest, PlacementFollowsTheListOrderPlacesAndOpenCharacters) {
    auto first = Dialog("first", {Place::Bus}, {Who::Roman});
    first->Models = {figure, figure};
    Dialog("second", {Place::Bus, Place::Armory}, {});
    Dialog("lisa", {Place::Infirmary}, {Who::Lisa});
    Dialog("romanAgain", {Place::Pickup}, {Who::Roman});
    Dialog("lost", {Place::Pickup, Place::AssemblyStation}, {});
    for (const char* id : {"first", "second", "lisa", "romanAgain"}) dialogs->AddCampDialog(id);
    dialogs->OpenCharacter(Who::Roman);
    points->ShowDialogs();
    EXPECT_EQ(Placed(Place::Bus), "first");
    EXPECT_EQ(places[Place::Bus]->Models().size(), 2u);
    EXPECT_TRUE(buttons["Bus"]->ActiveSelf());
    EXPECT_TRUE(icons["Bus"]->ActiveSelf());
    EXPECT_EQ(Placed(Place::Armory), "");      // second shares the bus
    EXPECT_EQ(Placed(Place::Infirmary), "");   // Lisa has not joined
    EXPECT_EQ(Placed(Place::Pickup), "");      // Roman is busy at the bus
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Show dialogs"));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Activated dialog add: lisa"));

    dialogs->OpenCharacter(Who::Lisa);
    points->ShowDialogs();
    EXPECT_EQ(Placed(Place::Infirmary), "lisa");

    // Forced to the start, the second dialog takes the bus; the first keeps its place until reset.
    points->ForceReplaceDialog(config->CampDialogs["second"]);
    EXPECT_EQ(ActiveIds().front(), "second");
    EXPECT_EQ(Placed(Place::Bus), "second");
}

TEST_F(CampDialogsTest, ADialogWhosePlaceIsMissingBlocksNothing) {
    Dialog("lost", {Place::Pickup, Place::Armory}, {});
    Dialog("armory", {Place::Armory}, {});
    dialogs->AddCampDialog("lost");
    dialogs->AddCampDialog("armory");
    points->SetPlaces(places[Place::Bus], places[Place::Armory], places[Place::AssemblyStation], places[Place::Infirmary], nullptr);
    points->ShowDialogs();
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Can't find dialog place on scene: Pickup"));
    EXPECT_EQ(Placed(Place::Armory), "armory");
}

TEST_F(CampDialogsTest, TalkingStartsTheDialogAndHoldsItWhileItsFiguresStay) {
    std::shared_ptr<DialogManager> manager;
    {
        Engine::ConstructionScope scope;
        manager = Engine::GameObject::Create("Dialogs")->AddComponent<DialogManager>();
        auto panelObject = Engine::GameObject::Create("Panel");
        auto panel = panelObject->AddComponent<DialogView>();
        panel->SetCanvasGroup(panelObject->AddComponent<Engine::UI::CanvasGroup>());
        manager->SetDialogViews(panel, panel);
    }
    std::vector<std::string> started;
    manager->OnDialogStart.Subscribe([&](std::string key) { started.push_back(key); });

    auto talk = Dialog("talk", {Place::Armory}, {});
    talk->Models = {figure};
    dialogs->AddCampDialog("talk");
    points->ShowDialogs();
    auto place = places[Place::Armory];
    place->StartDialog_Button();
    EXPECT_EQ(started, (std::vector<std::string>{"Dialog.talk"}));
    EXPECT_FALSE(buttons["Armory"]->ActiveSelf());
    EXPECT_FALSE(icons["Armory"]->ActiveSelf());
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"talk(held)"}));
    EXPECT_EQ(deactivated, 1);
    EXPECT_EQ(place->Models().size(), 1u);

    // A later run puts the held dialog's figures up again without its button, and leaves it held.
    points->ShowDialogs();
    EXPECT_EQ(place->Models().size(), 1u);
    EXPECT_FALSE(buttons["Armory"]->ActiveSelf());
    EXPECT_FALSE(log->Contains(LogLevel::Warning, "Camp dialog is already deactivated: talk"));
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"talk(held)"}));
    EXPECT_EQ(deactivated, 1);

    // A filler is no entry of the list.
    auto filler = std::make_shared<CampDialogDataConfig>();
    filler->Id = "filler";
    filler->IsEmptyDialog = true;
    filler->DialogPlaces = {Place::Bus};
    auto empties = std::make_shared<AllEmptyDialogsConfig>();
    empties->SetDialogs({filler});
    points->SetEmptyDialogsConfig(empties);
    points->ShowDialogs();
    EXPECT_EQ(Placed(Place::Bus), "filler");
    EXPECT_FALSE(icons["Bus"]->ActiveSelf());
    places[Place::Bus]->StartDialog_Button();
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Can't find active camp dialog to deactivate: filler"));
    EXPECT_EQ(deactivated, 1);
}

TEST_F(CampDialogsTest, TheStateRoundTripsThroughItsRecord) {
    MemoryRepository repository;
    repository.records["CampDialogsSaveData"] = R"({"OpenedHeroes":[3,6],"ActiveDialogs":[{"Id":"a","IsActive":false}]})";
    CampDialogDataSaveLoader loader;
    loader.LoadGame(repository);
    EXPECT_EQ(dialogs->OpenedCharacters(), (std::vector<Who>{Who::Cheryl, Who::Lisa}));
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"a(held)"}));
    EXPECT_TRUE(dialogs->SaveData->RemovedDialogs.empty());

    dialogs->AddRemovedCampDialog("old");
    loader.SaveGame(repository);
    EXPECT_EQ(nlohmann::json::parse(repository.records["CampDialogsSaveData"]),
              nlohmann::json::parse(R"({"OpenedHeroes":[3,6],"ActiveDialogs":[{"Id":"a","IsActive":false}],"RemovedDialogs":["old"]})"));
}

} // namespace

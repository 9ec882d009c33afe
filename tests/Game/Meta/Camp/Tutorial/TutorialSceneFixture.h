#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/InteractiveObjects/TouchButton_Event.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CampBuildingView.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalFixture.h"
#include "Game/Meta/Camp/CampHudView.h"
#include "Game/Meta/Camp/Tutorial/CampTutorial.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialSaveLoader.h"
#include "Game/Meta/Camp/Tutorial/FingerWiggleAnimator.h"
#include "Game/Meta/DialogSystem/DialogManager.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"
#include "Game/Meta/Tutorials/TutorialTipsController.h"
#include "Game/Meta/WorldMap/WorldMapPointObject.h"
#include "Game/Meta/WorldMap/WorldMapPointsManager.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"

namespace TutorialTesting {

using namespace HospitalTesting;

// The player's input: on or off.
class FakeInput : public virtual Game::Core::IInputHandler {
public:
    std::shared_ptr<Engine::Input::InputActionAsset> InputActionAsset() const override { return nullptr; }
    void Activate() override { active = true; }
    void Deactivate() override { active = false; }
    bool active = true;
};

inline std::shared_ptr<Engine::ObjectTemplate> Template(const char* json) {
    auto result = std::make_shared<Engine::ObjectTemplate>();
    result->SetRoot(Engine::Json::parse(json));
    return result;
}

// The world map's point spawner with its point and marker templates.
inline std::shared_ptr<Game::Meta::WorldMapPointsManager> MakeWorldMapPoints() {
    auto points = Engine::GameObject::Create("Points")->AddComponent<Game::Meta::WorldMapPointsManager>();
    Game::Meta::WorldMapPointsManager::Parts parts;
    parts.ConfigService = std::make_shared<Game::Meta::WorldMapPointConfigService>();
    parts.PointTemplate = Template(R"({"name": "Point", "components": [{"$type": "Game::Meta::WorldMapPointObject"}]})");
    parts.MarkerTemplate = Template(R"({"name": "Marker", "components": [{"$type": "Engine::UI::Button", "$id": "b"},
        {"$type": "Game::Meta::WorldMapPointView", "button": {"$ref": "b"}, "locationTitle": {"$ref": "t"}, "locationLevelText": {"$ref": "t"}}],
        "children": [{"name": "T", "components": [{"$type": "Engine::UI::Text", "$id": "t"}]}]})");
    parts.PointsContainer = Engine::GameObject::Create("Map")->Transform();
    parts.WorldToScreenViewContainer = Engine::GameObject::Create("Markers")->Transform();
    points->Wire(parts);
    return points;
}

inline std::shared_ptr<Game::Meta::WorldMapPointConfig> MapPoint(const std::string& id) {
    auto config = std::make_shared<Game::Meta::WorldMapPointConfig>();
    config->Id = id;
    config->LocationName = "Location." + id;
    return config;
}

// The camp's screens the scripts touch, the tips and their window, the dialogs and the survivor's
// button, as the scene holds them; each step test adds its step component to it.
inline const char* TUTORIAL_SCENE = R"({"name": "TutorialScene", "children": [
  {"name": "CampHud", "components": [{"$type": "Game::Meta::CampHudView", "$id": "hud", "openWorldMapButton": {"$ref": "map"}}],
   "children": [{"name": "WorldMapButton", "components": [{"$type": "Engine::UI::Button"}, {"$type": "Modules::BaseUI::SimpleButton", "$id": "map"}]}]},
  {"name": "BattleHud", "components": [{"$type": "Game::Gameplay::HudView", "runButton": {"$ref": "run"}}],
   "children": [{"name": "RunButton", "components": [{"$type": "Modules::BaseUI::LockedUIView", "$id": "run"}]}]},
  {"name": "Tips", "components": [{"$type": "Game::Meta::TutorialTipsController", "tipViews": [{"$ref": "window"}]}],
   "children": [{"name": "TipWindow", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "windowGroup"}, {"$type": "Game::Meta::TutorialTipUIView", "$id": "window", "canvasGroup": {"$ref": "windowGroup"}, "useScale": false}]}]},
  {"name": "Dialogs", "components": [{"$type": "Game::Meta::DialogManager", "dialogView": {"$ref": "dialog"}, "autoDialogView": {"$ref": "dialog"}}],
   "children": [{"name": "DialogView", "components": [{"$type": "Engine::UI::CanvasGroup", "$id": "dialogGroup"},
       {"$type": "Game::Meta::DialogView", "$id": "dialog", "canvasGroup": {"$ref": "dialogGroup"}}]}]},
  {"name": "Lisa", "components": [{"$type": "TouchButton_Event", "$id": "lisa"}, {"$type": "Engine::UI::CanvasGroup", "$id": "lisaGroup"}]},
  {"name": "Finger", "components": [{"$type": "Game::Meta::FingerWiggleAnimator", "$id": "finger", "targetTransform": {"$ref": "hand"}}],
   "children": [{"name": "Hand", "transform": {"$type": "Engine::RectTransform", "$id": "hand"}}]},
  {"name": "Tip.Start", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "startTip", "tipName_LocalizationKey": "Tip.Start"}]},
  {"name": "Tip.Build", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "buildTip", "tipName_LocalizationKey": "Tip.Build"}]},
  {"name": "Tip.StartBuild", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "startBuildTip", "tipName_LocalizationKey": "Tip.StartBuild"}]},
  {"name": "Tip.FinishBuild", "components": [{"$type": "Game::Meta::StartTutorialTip", "$id": "finishTip", "tipName_LocalizationKey": "Tip.FinishBuild"}]},
  {"name": "Steps", "children": STEPS}]})";

// A camp with the infirmary, the player walking in it and the tutorial's scene; Load gives the
// tutorial a saved record (or none) as the loading task does.
class TutorialSceneFixture : public HospitalFixture {
protected:
    void SetUp() override {
        HospitalFixture::SetUp();
        nlohmann::json table{{"Languages", {"English"}}, {"Texts", nlohmann::json::object()}};
        for (const char* dialog : {"Dialog.Intro", "Dialog.Other", "Dialog.AfterBuild", "Dialog.Healed", "Dialog.Mission"})
            table["Texts"][dialog]["English"] = "no phrases";
        Engine::Localization::Instance().LoadText(table.dump(), "test");

        player = std::make_shared<Corvel::Entities::Entity>();
        Corvel::Objects::CoreAPI::AddIsMoving(*player, moving);
        Corvel::Objects::CoreAPI::AddIsRunning(*player, running);
        Corvel::Objects::LifeAPI::AddHitPoints(*player, hitPoints);
        GameContextAPI::AddPlayer(*game, std::make_shared<Corvel::Elements::ReactiveVariable<Corvel::Entities::EntityPtr>>(player));
        GameContextAPI::AddPlayerInputHandler(*game, input);
        roman = AddRosterHero(Game::Gameplay::HeroesId::Roman, 100.0f);
    }

    void TearDown() override {
        Engine::Localization::Instance().Reset();
        HospitalFixture::TearDown();
    }

    // The scene with the given step objects (a JSON list), then the tutorial's hand-over.
    void MakeScene(const std::string& steps) {
        std::string json = TUTORIAL_SCENE;
        json.replace(json.find("STEPS"), 5, steps);
        root = Template(json.c_str())->Instantiate();
        if (!root) {
            for (const auto& line : log->Messages()) ADD_FAILURE() << line;
            FAIL() << "the tutorial scene does not load";
        }
        campHud = Get<CampHudView>("CampHud");
        CampContextAPI::AddCampHudView(*camp, campHud);
        GameContextAPI::AddHudView(*game, Get<Game::Gameplay::HudView>("BattleHud"));
        tips = Get<TutorialTipsController>("Tips");
        dialogs = Get<DialogManager>("Dialogs");
        lisa = Get<TouchButton_Event>("Lisa");
        tutorial = std::make_shared<CampTutorial>();
        CampContextAPI::AddCampTutorial(*camp, tutorial);
        tutorial->Install();
        Step();
    }

    // The infirmary's panel with its upgrade button, as the camp HUD makes it.
    void GiveInfirmaryAPanel() {
        auto panel = Engine::GameObject::Create("InfirmaryPanel");
        auto view = panel->AddComponent<CampBuildingView>();
        auto buttonObject = Engine::GameObject::Create("Upgrade");
        buttonObject->Transform()->SetParent(panel->Transform());
        buttonObject->AddComponent<Engine::UI::Button>();
        upgradeButton = buttonObject->AddComponent<IconButtonView>();
        upgradeButton->SetButton(buttonObject->GetComponent<Engine::UI::Button>());
        CampBuildingView::Parts parts;
        parts.UpgradeButton = upgradeButton;
        view->Wire(parts);
        infirmary->SetView(view);
    }

    void Load(int savedIndex) {
        MemoryRepository repository;
        if (savedIndex >= 0) repository.SetData(CampTutorialSaveData{savedIndex});
        CampTutorialSaveLoader{}.LoadGame(repository);
    }

    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        auto object = Find(root, name);
        return object ? object->GetComponent<T>() : nullptr;
    }

    static std::shared_ptr<Engine::GameObject> Find(const std::shared_ptr<Engine::GameObject>& from, const std::string& name) {
        if (from->Name() == name) return from;
        for (const auto& child : from->ChildObjects())
            if (auto found = Find(child, name)) return found;
        return nullptr;
    }

    // The tip on screen, "" when none is.
    std::string ShownTip() const {
        auto window = tips->ActiveTipUIView();
        return window && window->IsShow() ? tips->CurrentTipId() : "";
    }

    // A dialog played to its end.
    void PlayDialog(const std::string& id) {
        dialogs->StartDialog(id);
        dialogs->CloseDialog();
    }

    int CurrentStep() const { return tutorial->State()->CurrentStepIndex(); }

    std::shared_ptr<Corvel::Entities::Entity> player;
    std::shared_ptr<Corvel::Elements::ReactiveVariable<bool>> moving = std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(false);
    std::shared_ptr<Corvel::Elements::ReactiveVariable<bool>> running = std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(true);
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> hitPoints = std::make_shared<Corvel::Elements::ReactiveVariable<float>>(100.0f);
    std::shared_ptr<FakeInput> input = std::make_shared<FakeInput>();
    HeroPtr roman;
    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<CampHudView> campHud;
    std::shared_ptr<TutorialTipsController> tips;
    std::shared_ptr<DialogManager> dialogs;
    std::shared_ptr<TouchButton_Event> lisa;
    std::shared_ptr<CampTutorial> tutorial;
    std::shared_ptr<IconButtonView> upgradeButton;
};

} // namespace TutorialTesting

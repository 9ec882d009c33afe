/*
 * Exercises the camp's squad editor, in which a player picks a place and then a card to put a hero
 * there. The fixture loads the camp scene, wires three places, the card list and the hero panel in
 * code, and starts the presenter once the records are loaded. Clicking a place selects it, and
 * clicking a card writes the hero's record, refills the place and changes the card list, so tests
 * read HeroCards afresh after each choice. Other tests cover the editor outside the camp, a hero
 * added to a full squad, and the authored screen loaded from the assets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Player/Squad/GrenadeAbilityStats.h"
#include "Game/Gameplay/Player/Squad/Squad_Editor/AddHeroObject.h"
#include "Game/Gameplay/Player/Squad/Squad_Editor/SquadHeroCardsPresenter.h"
#include "Game/Gameplay/Player/Squad/Squad_Editor/SquadHeroListener.h"
#include "Game/Gameplay/RegularMissions/MissionController.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"
#include "GameSourceDir.h"
#include "SquadFixture.h"

using namespace Engine;
using Game::Gameplay::HeroesId;
using Game::Gameplay::SquadHeroCardsPresenter;
using Modules::BaseUI::BaseUIView;

namespace {

// The preview's standing values, installed in code.
class PreviewInstaller : public Corvel::Entities::SceneEntityInstallerBase {
public:
    // Installs the opposite of what a preview should end with: not grounded, and full gravity. The
    // test then finds grounded true and gravity 0, which must come from the hero view. The object
    // needs a first child to serve as the scene object.
    void Install(Corvel::Entities::IEntity& entity) override {
        Corvel::Objects::CoreAPI::AddIsGrounded(entity, std::make_shared<Corvel::Elements::ReactiveBool>(false));
        Corvel::Objects::CoreAPI::AddGravityMultiplier(entity, std::make_shared<Corvel::Elements::ReactiveFloat>(1.0f));
        Corvel::Objects::CoreAPI::AddSceneObject(entity, GameObject()->Transform()->GetChild(0)->GameObject());
    }
    // No fields are registered, so a template can name this type but has nothing to set on it.
    static void Register(Engine::TypeBuilder<PreviewInstaller>) {}
};

// A namespace-scope constant, set up before the tests run. The string has to match the "$type"
// used in the preview template, or that component could not be created.
const Engine::TypeRegistration<PreviewInstaller> s_previewInstaller{"SquadEditorTesting::PreviewInstaller"};

// Turns JSON text into an object template. Inside such a text a "$ref" points to the component
// that carries the same "$id", which is how a view gets its text elements without further code.
std::shared_ptr<ObjectTemplate> Template(const char* json)
{
    auto result = std::make_shared<ObjectTemplate>();
    result->SetRoot(Json::parse(json));
    return result;
}

// Handles to one hero place: the button to click and the pieces whose state shows what the
// presenter did.
struct Place {
    std::shared_ptr<Game::Gameplay::HeroPlacePresenter> presenter;
    std::shared_ptr<Modules::BaseUI::SimpleButton> button;
    std::shared_ptr<GameObject> selectedLook;
    std::shared_ptr<UI::Text> level;
    std::shared_ptr<UI::Image> plus;
    std::shared_ptr<UI::Text> healthName, healthValue;
};

// The camp's squad editor built in code over the fixture's heroes: Roman on place 0; Lisa and
// Felix unlocked and free; Max locked.
class SquadEditorTest : public SquadTesting::SquadTest {
protected:
    void SetUp() override {
        SquadTest::SetUp();
        SceneManager::SetBuildList({{"Bootstrap", ""}, {"MainMenu", ""}, {"Camp", ""}});
        // Index 2 in the list above is the camp. The load comes before MakeScene and BuildEditor,
        // so that their objects are made with the camp as the current scene.
        ASSERT_TRUE(SceneManager::LoadScene(2));
        MakeScene();
        // Loads the few texts the tests compare. "Level {0}" is a format, so a level of 1 reads
        // "Level 1".
        ASSERT_TRUE(Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "Hero.Lisa": {"English": "Lisa"}, "Hero.Lisa_About": {"English": "A medic"},
            "UI.Stats_Lvl_Format": {"English": "Level {0}"}, "UI.Stats_Health": {"English": "Health"},
            "UI.Stats_Speed": {"English": "Speed"}, "UI.Stats_HitPoints": {"English": "Hit points"},
            "UI.Stats_Grenade_Damage": {"English": "Damage"}, "UI.Stats_Grenade_Radius": {"English": "Radius"}}})", "test"));
        auto lisa = configs->HeroConfigs()[HeroesId::Lisa];
        lisa->NameLocalizeKey = "Hero.Lisa";
        lisa->DescriptionLocalizeKey = "Hero.Lisa_About";
        lisa->Class = Game::Meta::HeroUpgrades::HeroClass::Pyromancer;
        BuildEditor();
    }
    // The localisation is a single shared instance, so the texts loaded in SetUp would otherwise
    // remain for later tests.
    void TearDown() override {
        Localization::Instance().Reset();
        SquadTest::TearDown();
    }
    // Appends to places, so a test that builds the editor a second time has to clear that list
    // first, or the indices would still lead to the old places.
    void BuildEditor() {
        Game::Gameplay::SquadHeroCardsPresenter::Parts parts;
        parts.squadEditorView = GameObject::Create("Editor")->AddComponent<BaseUIView>();
        for (int i = 0; i < 3; ++i) {
            Place place;
            auto object = GameObject::Create("Place" + std::to_string(i));
            place.presenter = object->AddComponent<Game::Gameplay::HeroPlacePresenter>();
            place.button = object->AddComponent<Modules::BaseUI::SimpleButton>();
            place.selectedLook = GameObject::Create("Selected");
            // Off from the start, so an active look means that the presenter selected the place.
            place.selectedLook->SetActive(false);
            place.level = GameObject::Create("Level")->AddComponent<UI::Text>();
            place.plus = GameObject::Create("Plus")->AddComponent<UI::Image>();
            auto health = GameObject::Create("Health")->AddComponent<Modules::BaseUI::StatUIView>();
            place.healthName = GameObject::Create("Name")->AddComponent<UI::Text>();
            place.healthValue = GameObject::Create("Value")->AddComponent<UI::Text>();
            health->SetTexts(place.healthName, place.healthValue);
            Game::Gameplay::HeroPlacePresenter::Parts placeParts;
            placeParts.selectedButton = place.button;
            placeParts.selectedObjects = {place.selectedLook};
            placeParts.lvlText = place.level;
            placeParts.plusIcon = place.plus;
            placeParts.healthStatView = health;
            place.presenter->SetParts(placeParts);
            // The presenter was added to an active object before it had its parts; switching the
            // object off and on lets it subscribe to the button it has just been given.
            object->SetActive(false); // listens from its enable on
            object->SetActive(true);
            parts.heroPlaces.push_back(place.presenter);
            places.push_back(place);
        }
        cardContainer = GameObject::Create("Cards");
        parts.heroCardContainer = cardContainer->Transform();
        // A card needs a RectTransform because selecting it shifts its anchored position. The
        // child names Name, Type, Level and Hp are the ones a test looks up through Text.
        parts.heroCardPrefab = Template(R"({"name": "Card", "transform": {"$type": "Engine::RectTransform"},
            "components": [{"$type": "Engine::UI::Button"}, {"$type": "Game::Gameplay::SquadHeroCardView", "heroName": {"$ref": "name"}, "heroTypeText": {"$ref": "type"},
                            "lvlText": {"$ref": "level"}, "healthStatText": {"$ref": "hp"}}],
            "children": [{"name": "Name", "components": [{"$type": "Engine::UI::Text", "$id": "name"}]},
                         {"name": "Type", "components": [{"$type": "Engine::UI::Text", "$id": "type"}]},
                         {"name": "Level", "components": [{"$type": "Engine::UI::Text", "$id": "level"}]},
                         {"name": "Hp", "components": [{"$type": "Engine::UI::Text", "$id": "hp"}]}]})");
        noHeroText = GameObject::Create("NoHero");
        parts.noHeroText = noHeroText;
        auto heroViewObject = GameObject::Create("HeroView");
        heroView = heroViewObject->AddComponent<Game::Gameplay::SquadEditorHeroView>();
        Game::Gameplay::SquadEditorHeroView::Parts heroParts;
        heroParts.container = GameObject::Create("Preview")->Transform();
        heroParts.statsViewContainer = GameObject::Create("Stats")->Transform();
        heroName = GameObject::Create("HeroName")->AddComponent<UI::Text>();
        heroType = GameObject::Create("HeroType")->AddComponent<UI::Text>();
        heroAbout = GameObject::Create("HeroAbout")->AddComponent<UI::Text>();
        heroParts.heroName = heroName;
        heroParts.heroTypeText = heroType;
        heroParts.heroDescription = heroAbout;
        noHeroView = GameObject::Create("NoHeroView")->AddComponent<BaseUIView>();
        heroParts.noHeroView = noHeroView;
        statsBlock = GameObject::Create("StatsBlock");
        heroParts.statsView = statsBlock;
        // One stat row: N holds the stat's name and V its value. The hero view makes as many rows
        // as the hero has stats to show.
        heroParts.statsViewPrefab = Template(R"({"name": "Stat", "components": [
            {"$type": "Modules::BaseUI::StatUIView", "statName": {"$ref": "n"}, "statValue": {"$ref": "v"}}],
            "children": [{"name": "N", "components": [{"$type": "Engine::UI::Text", "$id": "n"}]},
                         {"name": "V", "components": [{"$type": "Engine::UI::Text", "$id": "v"}]}]})");
        heroView->SetParts(heroParts);
        parts.heroView = heroView;
        openButton = GameObject::Create("Open")->AddComponent<Modules::BaseUI::SimpleButton>();
        closeButton = GameObject::Create("Close")->AddComponent<Modules::BaseUI::SimpleButton>();
        parts.openButton = openButton;
        parts.closeButton = closeButton;
        editorView = parts.squadEditorView;
        presenter = GameObject::Create("Presenter")->AddComponent<SquadHeroCardsPresenter>();
        presenter->SetParts(parts);
    }
    // Keeps the needed order: the records first, then the start that fills the places from them.
    void LoadRoster(std::vector<std::shared_ptr<Game::Gameplay::HeroData>> records) {
        Load(std::move(records));
        presenter->OnStartGame();
    }
    // An index of -1 leaves a hero outside the squad, and the extra 0 makes Max's record a locked
    // one. Roman alone holds a place.
    void LoadDefault() {
        LoadRoster({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, -1), Record(HeroesId::Felix, -1), Record(HeroesId::Max, -1, 0)});
    }
    // Lists the ids in card order, so a comparison checks the order as well as the content.
    std::vector<std::string> CardIds() const {
        std::vector<std::string> ids;
        for (const auto& card : presenter->HeroCards) ids.push_back(card->HeroId);
        return ids;
    }
    // Looks among the direct children only. A missing name gives "?", which fails the comparison
    // with a readable value; a child that is found must carry a Text.
    static std::string Text(const std::shared_ptr<GameObject>& root, const std::string& child) {
        for (const auto& object : root->Transform()->Children())
            if (object->Name() == child) return object->GetComponent<UI::Text>()->GetText();
        return "?";
    }
    // One flag per place, in place order, so a comparison also catches a second place left
    // selected.
    std::vector<bool> Selected() const {
        std::vector<bool> selected;
        for (const auto& place : places) selected.push_back(place.selectedLook->ActiveSelf());
        return selected;
    }

    std::vector<Place> places;
    std::shared_ptr<GameObject> cardContainer, noHeroText, statsBlock;
    std::shared_ptr<Game::Gameplay::SquadEditorHeroView> heroView;
    std::shared_ptr<UI::Text> heroName, heroType, heroAbout;
    std::shared_ptr<BaseUIView> noHeroView, editorView;
    std::shared_ptr<Modules::BaseUI::SimpleButton> openButton, closeButton;
    std::shared_ptr<SquadHeroCardsPresenter> presenter;
};

} // namespace

TEST_F(SquadEditorTest, ChoosingACardForAFreePlacePutsTheHeroThereAndSaves)
{
    LoadDefault();
    EXPECT_FALSE(editorView->IsShow());
    // The places are filled by the start alone, while the editor is still closed.
    EXPECT_EQ(places[0].level->GetText(), "Level 1");
    // The place puts a sprite tag for the heart in front of the localised word.
    EXPECT_EQ(places[0].healthName->GetText(), "<sprite name=heart> Health");
    EXPECT_TRUE(places[0].presenter->IsFill);
    EXPECT_FALSE(places[1].presenter->IsFill);
    EXPECT_TRUE(places[1].plus->Enabled());

    openButton->Click();
    EXPECT_EQ(presenter->SelectedHeroIndex(), 0);
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(CardIds(), (std::vector<std::string>{HeroesId::Lisa, HeroesId::Felix})); // Max is locked
    // Opening selects Roman's place and prepares the cards, but their container stays hidden until
    // a place is clicked.
    EXPECT_FALSE(cardContainer->ActiveSelf());
    EXPECT_FALSE(noHeroView->IsShow());

    // Place 2 is free, so the hero panel empties: no name, no stat block, and the no-hero view
    // instead. Cards are left to choose from, so the no-hero text stays off.
    places[2].button->Click();
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(noHeroView->IsShow());
    EXPECT_EQ(heroName->GetText(), "");
    EXPECT_FALSE(statsBlock->ActiveSelf());
    EXPECT_TRUE(cardContainer->ActiveSelf());
    EXPECT_FALSE(noHeroText->ActiveSelf());

    log->Clear();
    // Card 0 is Lisa. The hero goes to the selected place 2, although place 1 is free as well.
    presenter->HeroCards[0]->Click();
    auto lisa = heroes->GetHeroData(HeroesId::Lisa);
    EXPECT_TRUE(lisa->InSquad);
    EXPECT_EQ(lisa->SquadIndex, 2);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "SaveGame"));
    EXPECT_EQ(presenter->HeroPlaceHeroesId().at(2), HeroesId::Lisa);
    EXPECT_TRUE(places[2].presenter->IsFill);
    // Lisa's card has left the list, so index 0 now means Felix.
    EXPECT_EQ(CardIds(), std::vector<std::string>{HeroesId::Felix});
    // The panel shows the localised texts; the stat rows come from the pool.
    EXPECT_EQ(heroName->GetText(), "Lisa");
    EXPECT_EQ(heroAbout->GetText(), "A medic");
    EXPECT_FALSE(noHeroView->IsShow());
    // Two rows for a hero without ability stats, hit points first.
    ASSERT_EQ(heroView->StatViews().size(), 2u);
    EXPECT_EQ(Text(heroView->StatViews()[0]->GameObject(), "N"), "Hit points");
    EXPECT_TRUE(statsBlock->ActiveSelf());

    // Closing also clears the selection, so no place keeps its selected look.
    presenter->CloseButton()->Click();
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false}));
}

TEST_F(SquadEditorTest, ReplacingAHeroGivesItsCardBackAndTakesItOutOfTheSquad)
{
    LoadDefault();
    openButton->Click();
    // Place 0 already holds Roman, so the card chosen next replaces a hero instead of filling a
    // gap.
    places[0].button->Click();
    log->Clear();
    presenter->HeroCards[1]->Click(); // Felix
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Is was hero"));
    EXPECT_FALSE(heroes->GetHeroData(HeroesId::Roman)->InSquad);
    EXPECT_EQ(heroes->GetHeroData(HeroesId::Felix)->SquadIndex, 0);
    // The cards were Lisa and Felix; Felix went into the squad and Roman came back, which leaves
    // Lisa and Roman.
    EXPECT_EQ(CardIds(), (std::vector<std::string>{HeroesId::Lisa, HeroesId::Roman}));
    EXPECT_TRUE(cardContainer->ActiveSelf());

    // A locked hero's card only logs.
    presenter->HeroCards[0]->HeroId = HeroesId::Max;
    log->Clear();
    presenter->HeroCards[0]->Click();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Hero Max_UpgradesList is not unlocked"));
    EXPECT_FALSE(heroes->GetHeroData(HeroesId::Max)->InSquad);
}

TEST_F(SquadEditorTest, WithEveryUnlockedHeroChosenNoCardIsLeftAndTheNoHeroTextShows)
{
    // Three unlocked heroes on three places leave nobody to offer.
    LoadRoster({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, 1), Record(HeroesId::Felix, 2)});
    openButton->Click();
    EXPECT_EQ(presenter->SelectedHeroIndex(), 2); // every place filled: the last
    EXPECT_TRUE(presenter->HeroCards.empty());
    // The text that says no hero is left is checked after a place is clicked, the moment at which
    // the card container would otherwise open.
    places[1].button->Click();
    EXPECT_TRUE(noHeroText->ActiveSelf());
}

TEST_F(SquadEditorTest, ACardShowsTheNameKeyAsItStandsAndTheClassByItsName)
{
    LoadDefault();
    openButton->Click();
    const auto card = presenter->HeroCards[0]->GameObject();
    struct Case {
        const char* child;
        const char* text;
    };
    // The loaded text for the key Hero.Lisa is "Lisa", so reading the key here shows that the card
    // does not translate it, unlike the hero panel. The class appears under its own name,
    // Pyromancer.
    for (const Case& c : {Case{"Name", "Hero.Lisa"}, Case{"Type", "Pyromancer"}, Case{"Level", "1 lvl"}, Case{"Hp", "HP 0"}})
        EXPECT_EQ(Text(card, c.child), c.text) << c.child;

    // Selected, the card stands out to the right and comes back.
    auto rect = std::dynamic_pointer_cast<RectTransform>(card->Transform());
    ASSERT_NE(rect, nullptr);
    // Kept as a value before the selection, so that the shift of 10 to the right and the way back
    // are measured from the same point.
    const Vector2 standing = rect->AnchoredPosition();
    presenter->HeroCards[0]->Select();
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{standing.x + 10, standing.y}));
    presenter->HeroCards[0]->Unselect();
    EXPECT_EQ(rect->AnchoredPosition(), standing);
}

TEST_F(SquadEditorTest, ThePreviewStandsStillOnTheUILayerAndGrenadeStatsAddTwoRows)
{
    auto lisaConfig = configs->HeroConfigs()[HeroesId::Lisa];
    // The entity runs the installer it refers to. The model starts off centre at (3, 1, 0), so
    // finding it at zero later proves that the preview moved it.
    lisaConfig->HeroUI = Template(R"({"name": "LisaUI", "components": [
        {"$type": "Corvel::Entities::SceneEntity", "installPipeline": [{"$ref": "installer"}]},
        {"$type": "SquadEditorTesting::PreviewInstaller", "$id": "installer"}],
        "children": [{"name": "Model", "transform": {"position": {"x": 3, "y": 1, "z": 0}}}]})");
    auto lisa = Record(HeroesId::Lisa, -1);
    // These stats add the Damage and Radius rows.
    lisa->AbilityStats = std::make_shared<Game::Gameplay::GrenadeAbilityStats>();
    LoadRoster({Record(HeroesId::Roman, 0), lisa});
    // Sets the hero on the panel directly, with no card or place involved.
    heroView->SetHero(lisaConfig, lisa);
    // The two common rows come first and the two grenade rows after them, at indices 2 and 3.
    ASSERT_EQ(heroView->StatViews().size(), 4u);
    EXPECT_EQ(Text(heroView->StatViews()[2]->GameObject(), "N"), "Damage");
    EXPECT_EQ(Text(heroView->StatViews()[3]->GameObject(), "N"), "Radius");

    auto preview = heroView->Preview();
    ASSERT_NE(preview, nullptr);
    auto entity = preview->GetComponent<Corvel::Entities::SceneEntity>();
    EXPECT_TRUE(Corvel::Objects::CoreAPI::GetIsGrounded(*entity)->Value());
    EXPECT_FLOAT_EQ(Corvel::Objects::CoreAPI::GetGravityMultiplier(*entity)->Value(), 0.0f);
    // Position and layer are read after a step. The layer is checked on the child as well as the
    // root, because each object carries its own.
    Step();
    auto model = preview->Transform()->GetChild(0);
    EXPECT_EQ(model->LocalPosition(), Vector3::Zero());
    EXPECT_EQ(model->GameObject()->Layer(), LayerMask::NameToLayer("UI"));
    EXPECT_EQ(preview->Layer(), LayerMask::NameToLayer("UI"));

    // Another hero replaces the preview; a cleared panel keeps none of the rows' texts.
    heroView->SetHero(configs->HeroConfigs()[HeroesId::Roman], heroes->GetHeroData(HeroesId::Roman));
    Step();
    EXPECT_NE(heroView->Preview(), preview);
    // Roman's record was given no grenade stats, so the four rows shrink back to two.
    EXPECT_EQ(heroView->StatViews().size(), 2u);
}

TEST_F(SquadEditorTest, OutsideTheCampTheEditorHidesItsOpenButton)
{
    SceneManager::SetBuildList({{"Bootstrap", ""}, {"MainMenu", ""}, {"Camp", ""}, {"Mission", ""}});
    // Index 3 is the mission. SetUp prepared the camp, so the scene and the editor are built anew
    // for this one.
    ASSERT_TRUE(SceneManager::LoadScene(3));
    MakeScene();
    // BuildEditor adds to this list, so without the clear the first three entries would still be
    // the camp's places.
    places.clear();
    BuildEditor();
    auto strip = GameObject::Create("Strip")->AddComponent<Game::Gameplay::HudSquadHeroesPresenter>();
    Game::Gameplay::SquadHeroListener listener;
    listener.Presenter = presenter;
    listener.HudSquadHeroesPresenter = strip;
    // Load is used instead of LoadRoster, because here the listener has to start the presenter and
    // the strip itself.
    Load({Record(HeroesId::Roman, 0)});
    log->Clear();
    listener.OnStartGame();
    EXPECT_FALSE(editorView->IsShow());
    EXPECT_FALSE(openButton->IsShow());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "OnStartGame")); // the strip started too
    openButton->Click();
    EXPECT_TRUE(presenter->HeroCards.empty()); // not followed outside the camp
    listener.OnFinishGame();
}

TEST_F(SquadEditorTest, AddingAHeroToAFullSquadAddsNoneButStillDefersTheUnlock)
{
    SceneManager::SetBuildList({{"Bootstrap", ""}, {"MainMenu", ""}, {"Camp", ""}, {"Mission", ""}});
    ASSERT_TRUE(SceneManager::LoadScene(3));
    MakeScene();
    // The mission controller holds the actions put off during a mission, and its count is what the
    // last check reads.
    auto mission = GameObject::Create("Mission")->AddComponent<Game::Gameplay::MissionController>();
    Corvel::Contexts::GameContextAPI::AddMissionController(*context, mission);
    // Three heroes fill every slot, and Felix is locked and outside the squad, so adding Felix
    // meets both conditions at once.
    Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, 1), Record(HeroesId::Max, 2), Record(HeroesId::Felix, -1, 0)});
    auto adder = GameObject::Create("AddFelix")->AddComponent<Game::Gameplay::AddHeroObject>();
    adder->SetHeroID(HeroesId::Felix);
    log->Clear();
    adder->AddHeroToSquad();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Add hero Felix_UpgradesList to Squad"));
    Game::Gameplay::Squad::SquadHeroPtr felix;
    EXPECT_FALSE(squad->TryGetHero(HeroesId::Felix, felix));
    // The single action counted is Felix's unlock: it is queued with the mission even though the
    // squad had no room.
    EXPECT_EQ(mission->MissionActionsApplier()->Count(), 1);
}

TEST_F(SquadEditorTest, TheAuthoredScreenListsTheCardsOfTheFreeHeroes)
{
    // Reads the template from the source tree, so this test covers the authored file and its
    // references instead of the parts wired above.
    AssetDatabase assets(std::make_shared<FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
    auto authored = assets.Load<ObjectTemplate>("Templates/UI/SquadEditor.json");
    // The log is printed on failure because loading problems are reported there.
    ASSERT_NE(authored, nullptr) << testing::PrintToString(log->Messages());
    auto screen = authored->Instantiate();
    auto editor = screen->GetComponent<SquadHeroCardsPresenter>();
    ASSERT_NE(editor, nullptr);
    Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, -1), Record(HeroesId::Felix, -1)});
    editor->OnStartGame();
    // Searches inactive objects too, since the close button sits on a screen that starts hidden.
    // An unknown name gives a null pointer, which the calls below would dereference, so the button
    // names in the template have to match.
    auto find = [&screen](const std::string& name) {
        for (const auto& button : screen->GetComponentsInChildren<UI::Button>(true))
            if (button->GameObject()->Name() == name) return button;
        return std::shared_ptr<UI::Button>();
    };
    // The screen is reached as the parent of the close button, so the template has to keep that
    // button directly under it.
    auto editorScreen = editor->CloseButton()->Transform()->Parent()->GameObject();
    EXPECT_FALSE(editorScreen->ActiveSelf());
    ASSERT_TRUE(find("OpenButton")->Click()); // shows the screen, then opens the editor
    EXPECT_TRUE(editorScreen->ActiveSelf());
    ASSERT_EQ(editor->HeroCards.size(), 2u);
    EXPECT_EQ(editor->HeroCards[0]->HeroId, HeroesId::Lisa);
    // Selects place 1 by calling the presenter's handler, with no place button needed. The second
    // card, Felix, then goes there and Lisa's card remains.
    editor->OnHeroPlaceClicked(1);
    editor->HeroCards[1]->Click(); // Felix to place 1
    EXPECT_EQ(heroes->GetHeroData(HeroesId::Felix)->SquadIndex, 1);
    EXPECT_EQ(editor->HeroCards.size(), 1u);
    ASSERT_TRUE(find("CloseButton")->Click());
    EXPECT_FALSE(editorScreen->ActiveSelf());
}

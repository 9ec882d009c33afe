/*
 * Drives the quest journal through its buttons, tabs and entries and checks what becomes visible,
 * which quest is tracked and how game time reacts. The fixture assembles the window in code from
 * small JSON templates, around a quest scene supplied by its base class. Its calls have an order:
 * Build makes the objects, Start registers the screens and starts the game cycle, and Open clicks
 * the button that lists the quests. Tests then complete steps through the quest objects and read
 * the result back from the presenter's views. The last test runs the same flow on the HUD asset
 * loaded from disk.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/Toggle.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Gameplay/Player/UI/ScreenView.h"
#include "Game/Gameplay/Player/UI/UIService.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/Quests/GlobalQuestViewPresenter.h"
#include "Game/UI/BlurForImageUIView.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "GameSourceDir.h"
#include "QuestSceneFixture.h"

namespace {

using namespace QuestTesting;
using Corvel::Contexts::GameContextAPI;
using Engine::LogLevel;

// An entry: its title, a track mark, a done mark, the rows' container; a selection lights "Selected".
const char* QUEST_VIEW = R"({"name": "Quest", "components": [{"$type": "Engine::UI::Button"},
    {"$type": "Modules::BaseUI::Selectable::SelectableComponent", "$id": "select", "selectables": [
        {"$type": "Modules::BaseUI::Selectable::ObjectsActiveSelectable", "gameObjects": [{"$ref": "selected"}]}]},
    {"$type": "Game::Meta::GlobalQuestView", "titleText": {"$ref": "title"}, "trackView": {"$ref": "track"},
     "selectableComponent": {"$ref": "select"}, "container": {"$ref": "rows"},
     "questCompleteComponent": {"notCompleteObject": {"$ref": "open"}, "completeObject": {"$ref": "done"}},
     "subQuestViewTemplate": {"$type": "Engine::ObjectTemplate", "root": {"name": "Row", "components": [
         {"$type": "Engine::UI::Button"}, {"$type": "Engine::UI::Text", "$id": "name"},
         {"$type": "Game::Meta::SubQuestView", "text": {"$ref": "name"}, "locationText": {"$ref": "place"},
          "questCompleteComponent": {"completeObject": {"$ref": "rowDone"}}}],
       "children": [{"name": "Place", "components": [{"$type": "Engine::UI::Text", "$id": "place"}]},
                    {"name": "Done", "$id": "rowDone", "active": false}]}}}],
  "children": [{"name": "Title", "components": [{"$type": "Engine::UI::Text", "$id": "title"}]},
               {"name": "Track", "$id": "track"}, {"name": "Open", "$id": "open"}, {"name": "Done", "$id": "done"},
               {"name": "Selected", "$id": "selected", "active": false},
               {"name": "Rows", "transform": {"$id": "rows"}}]})";

// A step row is one text plus a Done child that begins inactive; StepRows reads that child to tell
// finished steps from the current one.
const char* STEP_VIEW = R"({"name": "Step", "components": [{"$type": "Engine::UI::Text", "$id": "text"},
    {"$type": "Game::Meta::LocationQuestView", "text": {"$ref": "text"}, "questCompleteComponent": {"completeObject": {"$ref": "done"}}}],
  "children": [{"name": "Done", "$id": "done", "active": false}]})";

// Each call parses its JSON again and returns a template of its own, so two windows never share
// one. Malformed JSON fails here, while the scene is being built, not when the first row is made.
std::shared_ptr<Engine::ObjectTemplate> Template(const char* json) {
    auto objectTemplate = std::make_shared<Engine::ObjectTemplate>();
    objectTemplate->SetRoot(Engine::Json::parse(json));
    return objectTemplate;
}

// Looks at direct children only and returns the first match. It throws instead of returning null,
// so a misspelled child name fails the test with that name in the message.
std::shared_ptr<Engine::GameObject> Child(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
    for (const auto& object : root->ChildObjects())
        if (object->Name() == name) return object;
    throw std::runtime_error("no child " + name);
}

// Depth-first search that tests the root itself before its children, so with duplicate names the
// first in hierarchy order wins. Inactive objects are found too, since activity is not looked at;
// null means no object has the name.
std::shared_ptr<Engine::GameObject> Find(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
    if (root->Name() == name) return root;
    for (const auto& child : root->ChildObjects())
        if (auto found = Find(child, name)) return found;
    return nullptr;
}

// Gives null when the object is not found. The callers click the result at once, so a renamed
// button in the asset would end in a null dereference, not a readable failure.
std::shared_ptr<Modules::BaseUI::SimpleButton> FindButton(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
    const auto object = Find(root, name);
    return object ? object->GetComponent<Modules::BaseUI::SimpleButton>() : nullptr;
}

// The returned text is what the test reads later; its object lives under the given parent and so
// is hidden along with it.
std::shared_ptr<Engine::UI::Text> Label(const std::string& name, const std::shared_ptr<Engine::GameObject>& parent) {
    auto object = Engine::GameObject::Create(name);
    object->Transform()->SetParent(parent->Transform());
    return object->AddComponent<Engine::UI::Text>();
}

// A null parent leaves the object at the root of the scene, which is how the open button stays
// outside the journal window.
std::shared_ptr<Modules::BaseUI::SimpleButton> Button(const std::string& name, const std::shared_ptr<Engine::GameObject>& parent) {
    auto object = Engine::GameObject::Create(name);
    if (parent) object->Transform()->SetParent(parent->Transform());
    object->AddComponent<Engine::UI::Button>();
    return object->AddComponent<Modules::BaseUI::SimpleButton>();
}

// The journal of a gameplay scene: the HUD's open button, one other screen, the blur, the paused
// cycle, and the window with its tabs, list, right-hand side and buttons, as scene data composes it.
class QuestJournalTest : public QuestSceneTest {
protected:
    void SetUp() override {
        // The base fixture is set up before the text table is loaded. Only a few keys get a text
        // on purpose: the others, such as Quest.S2 or Quest.U1, are shown as the key itself, and
        // several tests expect exactly that.
        QuestSceneTest::SetUp();
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "QuestTabState.Started": {"English": "Active"}, "Quest.G1": {"English": "First quest"},
            "Quest.S1": {"English": "Depot"}, "Place.S1": {"English": "Old town"}, "Quest.S1.Text": {"English": "Reach the depot"},
            "Quest.Task.a1": {"English": "Step one"}}})",
                                                               "test"));
    }
    void TearDown() override {
        // The localization object is a singleton that outlives the test, so its table is dropped
        // here; otherwise these texts would leak into later tests that expect bare keys.
        Engine::Localization::Instance().Reset();
        QuestSceneTest::TearDown();
    }

    // G1: S1 (a1..a4), S2 (b1); G2: T1 (c1); G3: U1 (d1).
    void Build(bool inCamp = false) {
        // The shapes matter: G2 and G3 have a single step each, so completing that one step
        // finishes the whole quest, while G1 has a long sub-quest followed by a short one to show
        // progress inside a quest.
        std::vector<std::shared_ptr<GlobalQuestConfig>> configs = {
            Global("G1", {Sub("S1", {Location("a1"), Location("a2"), Location("a3"), Location("a4")}), Sub("S2", {Location("b1")})}),
            Global("G2", {Sub("T1", {Location("c1")})}), Global("G3", {Sub("U1", {Location("d1")})})};
        // Keys are derived from the ids: S1 gets Quest.S1 as its name, Place.S1 as its location
        // and Quest.S1.Text as its description. Changing a pattern here means changing the table
        // in SetUp as well.
        for (const auto& global : configs) {
            global->Name_LocalizationKey = "Quest." + global->Id;
            for (const auto& sub : global->QuestConfigs) {
                sub->Name_LocalizationKey = "Quest." + sub->Id;
                sub->Location_LocalizationKey = "Place." + sub->Id;
                sub->Description_LocalizationKey = "Quest." + sub->Id + ".Text";
            }
        }
        BuildScene(configs);
        if (inCamp) {
            {
                // The inner braces end the camp's construction scope before the navigation view is
                // created and added to the camp context.
                Engine::ConstructionScope campScope;
                camp = Engine::GameObject::Create("Camp")->AddComponent<Game::Meta::CampContext>();
            }
            navigation = Engine::GameObject::Create("Navigation")->AddComponent<Game::Meta::CampNavigationView>();
            Corvel::Contexts::CampContextAPI::AddCampNavigationView(*camp, navigation);
        }
        // This scope lasts until Build returns, so it covers everything from the bootstrapper to
        // the wiring of the presenter. Ending it earlier would close it over half-wired objects.
        Engine::ConstructionScope scope;
        auto bootstrapperObject = Engine::GameObject::Create("Bootstrapper");
        // The object is made inactive before the component is added; the tests run its game cycle
        // by hand from Start.
        bootstrapperObject->SetActive(false);
        bootstrapper = bootstrapperObject->AddComponent<Game::Core::GameBootstrapper>();
        GameContextAPI::AddGameBootstrapper(*context, bootstrapper);
        screen = Engine::GameObject::Create("Inventory")->AddComponent<Game::Gameplay::ScreenView>();
        auto blurObject = Engine::GameObject::Create("Blur");
        blurImage = blurObject->AddComponent<Engine::UI::Image>();
        blur = blurObject->AddComponent<BlurForImageUIView>();
        blur->SetImage(blurImage);
        GameContextAPI::AddGeneralBlur(*context, blur);

        auto window = Engine::GameObject::Create("Journal");
        journal = window->AddComponent<Modules::BaseUI::BaseUIView>();
        list = Engine::GameObject::Create("List")->AddComponent<Engine::RectTransform>();
        list->SetParent(window->Transform());
        auto tabsObject = Engine::GameObject::Create("Tabs");
        tabsObject->Transform()->SetParent(window->Transform());
        tabs = tabsObject->AddComponent<QuestTabsView>();
        std::vector<std::weak_ptr<QuestTabView>> tabViews;
        // This order fixes the indexes the tests use: in both toggles and tabLabels, 0 is Started,
        // 1 is Completed and 2 is Note.
        for (const auto state : {QuestTabState::Started, QuestTabState::Completed, QuestTabState::Note}) {
            auto tabObject = Engine::GameObject::Create("Tab");
            tabObject->Transform()->SetParent(tabsObject->Transform());
            auto tab = tabObject->AddComponent<QuestTabView>();
            tab->SetTextElement(tabObject->AddComponent<Engine::UI::Text>());
            tab->SetToggle(tabObject->AddComponent<Engine::UI::Toggle>());
            tab->SetState(state);
            toggles.push_back(tabObject->GetComponent<Engine::UI::Toggle>());
            tabLabels.push_back(tabObject->GetComponent<Engine::UI::Text>());
            tabViews.push_back(tab);
        }
        tabs->SetTabs(tabViews);
        auto rightObject = Engine::GameObject::Create("Right");
        rightObject->Transform()->SetParent(window->Transform());
        right = rightObject->AddComponent<LocationQuestsView>();
        steps = Engine::GameObject::Create("Steps")->AddComponent<Engine::RectTransform>();
        steps->SetParent(rightObject->Transform());
        title = Label("Title", rightObject);
        place = Label("Place", rightObject);
        description = Label("Description", rightObject);
        // The values are matched by position, so the order of the three texts decides which one
        // receives the name, the place and the description.
        right->Wire({title, place, description, nullptr, Template(STEP_VIEW), steps});
        // The open button must not be a child of the window: the window is inactive while closed,
        // and a button inside it could not be on show to open it.
        openButton = Button("Open", nullptr);
        closeButton = Button("Close", window);
        trackButton = Button("Track", rightObject);
        // The window starts closed. It is switched off only after its parts are built, so the
        // first Open is what activates them.
        window->SetActive(false);

        // The presenter sits on an object outside the window, so closing the window does not
        // deactivate the presenter that has to answer the next click.
        presenter = Engine::GameObject::Create("JournalPresenter")->AddComponent<GlobalQuestViewPresenter>();
        presenter->Wire({controller, list, Template(QUEST_VIEW), right, tabs, journal, openButton, closeButton, trackButton, nullptr});
    }

    // Needs Build first, because FindScreens has to run when the ScreenView already exists. The
    // service goes into the context before the scene starts, and the cycle is started last so that
    // Open has a running game to pause.
    void Start() {
        auto screens = std::make_shared<Game::Gameplay::UIService>();
        screens->FindScreens();
        GameContextAPI::AddUIService(*context, screens);
        StartScene();
        StartGame();
        bootstrapper->GameCycle().Start();
    }

    // Opened, and a frame on: what became active starts.
    void Open() {
        openButton->Click();
        Step();
    }
    void Close() { closeButton->Click(); }

    // The listed entries' titles (their quest ids when a title has no text), in list order.
    std::vector<std::string> Listed() const {
        // The values are quest ids such as G1, whatever text the title shows, so expectations do
        // not depend on the text table.
        std::vector<std::string> ids;
        for (const auto& [quest, view] : presenter->QuestViews()) ids.push_back(quest->Id());
        return ids;
    }
    // Returns null when the quest is not listed under the current tab. Look the view up again
    // after the list changes, because a pooled view can come to stand for another quest.
    std::shared_ptr<GlobalQuestView> ViewOf(const std::string& id) const {
        for (const auto& [quest, view] : presenter->QuestViews())
            if (quest->Id() == id) return view;
        return nullptr;
    }
    // Checks the child's own flag, not its parents', so the answer stays the same when the window
    // around it is hidden.
    static bool Shown(const std::shared_ptr<GlobalQuestView>& view, const std::string& child) { return Child(view->GameObject(), child)->ActiveSelf(); }
    // The sub-quest rows on show under an entry.
    static std::vector<std::string> Rows(const std::shared_ptr<GlobalQuestView>& view) {
        std::vector<std::string> ids;
        // An entry holds a pair for each sub-quest, including those not reached yet, whose rows
        // are inactive. Filtering here gives S1 alone at first, although index 1 already holds S2.
        for (const auto& [quest, row] : view->SubQuestViews())
            if (row->GameObject()->ActiveSelf()) ids.push_back(quest->Id());
        return ids;
    }
    // The steps on show on the right, top to bottom.
    std::vector<std::string> StepRows() const {
        std::vector<std::string> ids;
        for (const auto& child : steps->GameObject()->ChildObjects()) {
            // Inactive children of the container are not on show and do not count as steps.
            if (!child->ActiveSelf()) continue;
            const auto row = child->GetComponent<LocationQuestView>();
            // A plus sign marks a finished step: with a1 done and a2 current the result is a2,
            // a1+.
            ids.push_back(row->LocationQuest()->Id() + (Child(child, "Done")->ActiveSelf() ? "+" : ""));
        }
        return ids;
    }

    std::shared_ptr<Game::Core::GameBootstrapper> bootstrapper;
    std::shared_ptr<Game::Gameplay::ScreenView> screen;
    std::shared_ptr<Engine::UI::Image> blurImage;
    std::shared_ptr<BlurForImageUIView> blur;
    // Both stay null unless Build is called with inCamp set to true.
    std::shared_ptr<Game::Meta::CampContext> camp;
    std::shared_ptr<Game::Meta::CampNavigationView> navigation;
    std::shared_ptr<Modules::BaseUI::BaseUIView> journal;
    std::shared_ptr<Engine::RectTransform> list, steps;
    std::shared_ptr<QuestTabsView> tabs;
    std::vector<std::shared_ptr<Engine::UI::Toggle>> toggles;
    std::vector<std::shared_ptr<Engine::UI::Text>> tabLabels;
    std::shared_ptr<LocationQuestsView> right;
    std::shared_ptr<Engine::UI::Text> title, place, description;
    std::shared_ptr<Modules::BaseUI::SimpleButton> openButton, closeButton, trackButton;
    std::shared_ptr<GlobalQuestViewPresenter> presenter;
};

TEST_F(QuestJournalTest, OpeningPausesHidesTheScreensAndTheCampNavigationAndClosingGivesThemBack) {
    Build(true);
    Start();
    // With nothing selected yet there is nothing to track, so the button is hidden even before the
    // journal first opens.
    EXPECT_FALSE(trackButton->GameObject()->ActiveSelf());
    Open();
    EXPECT_TRUE(journal->IsShow());
    EXPECT_FALSE(openButton->IsShow());
    EXPECT_FALSE(screen->IsShow());
    EXPECT_FALSE(navigation->IsShow());
    EXPECT_TRUE(blur->IsRequestBlur());
    EXPECT_TRUE(bootstrapper->GameCycle().IsPaused());
    // Time is stopped as well as the cycle, which is why the fade below cannot rely on scaled
    // time.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(tabLabels[0]->GetText(), "Active");
    EXPECT_EQ(tabLabels[1]->GetText(), "QuestTabState.Completed");  // no text in this table: the key
    // Sixty frames of 0.02 add up to 1.2, enough for the fade to reach its end value of 0.8; the
    // same number of frames after closing brings it back to exactly 0.
    Steps(60, 0.02f);  // the blur fades in on unscaled time
    EXPECT_FLOAT_EQ(blurImage->Color().a, 0.8f);
    EXPECT_TRUE(bootstrapper->GameCycle().IsPaused());

    Close();
    EXPECT_FALSE(journal->IsShow());
    EXPECT_TRUE(openButton->IsShow());
    EXPECT_TRUE(screen->IsShow());
    EXPECT_TRUE(navigation->IsShow());
    EXPECT_TRUE(bootstrapper->GameCycle().IsPlaying());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    Steps(60, 0.02f);
    EXPECT_EQ(blurImage->Color().a, 0.0f);
    // Closed, the journal hears nothing of the quests.
    Manager().StartGlobalQuest("G1");
    // An empty list shows two things: closing cleared the entries, and the quest started
    // afterwards did not add one.
    EXPECT_TRUE(presenter->QuestViews().empty());
}

TEST_F(QuestJournalTest, TheTabsListStartedAndCompletedQuestsAndTheJournalReopensOnTheLastTab) {
    Build();
    Start();
    Manager().StartGlobalQuest("G1");
    Manager().StartGlobalQuest("G2");
    // c1 is the only step of G2, so this leaves G1 and G3 started and G2 completed, giving both
    // tabs something different to list.
    LocationQuestOf("c1")->Complete();  // G2 is done and the next quest, G3, starts
    Open();
    EXPECT_EQ(presenter->TabState(), QuestTabState::Started);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"G1", "G3"}));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Show started quests"));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Creating view G1"));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "GlobalQuestView isComplete = False G1"));
    EXPECT_GT(Engine::UI::LayoutRebuilder::RebuildCount(list), 0);
    const auto first = ViewOf("G1");
    EXPECT_EQ(first->GameObject()->Transform()->Parent(), list);
    EXPECT_EQ(Child(first->GameObject(), "Title")->GetComponent<Engine::UI::Text>()->GetText(), "First quest");
    EXPECT_TRUE(Shown(first, "Open"));
    EXPECT_FALSE(Shown(first, "Done"));
    EXPECT_EQ(presenter->SelectedGlobalQuestView(), first);  // the first entry opens selected
    EXPECT_TRUE(Shown(first, "Selected"));
    EXPECT_EQ(title->GetText(), "Depot");
    EXPECT_EQ(place->GetText(), "Old town");
    EXPECT_EQ(description->GetText(), "Reach the depot");

    // Only the new toggle is switched on; the change of tab and the rebuilt list must follow from
    // that without touching the old toggle.
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(presenter->TabState(), QuestTabState::Completed);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"G2"}));
    EXPECT_TRUE(Shown(ViewOf("G2"), "Done"));
    // A completed quest cannot be tracked, so its selection does not bring up the button.
    EXPECT_FALSE(trackButton->GameObject()->ActiveSelf());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Show completed quests"));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "GLOBALQUESTVIEWPRESENTER: ClearViews"));
    Close();
    Open();
    EXPECT_EQ(presenter->TabState(), QuestTabState::Completed);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"G2"}));

    // Notes have no quest entries, so the right-hand side is hidden too. Going back to the first
    // tab has to show it again, not merely refill the list.
    toggles[2]->SetIsOn(true);
    EXPECT_TRUE(presenter->QuestViews().empty());
    EXPECT_FALSE(right->IsShow());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Show notes"));
    toggles[0]->SetIsOn(true);
    EXPECT_TRUE(right->IsShow());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"G1", "G3"}));
}

TEST_F(QuestJournalTest, TheTrackButtonTracksTheSelectedStartedQuestAndReleasesTheFormerOne) {
    Build();
    Start();
    Manager().StartGlobalQuest("G1");
    Manager().StartGlobalQuest("G3");
    std::shared_ptr<GlobalQuest> g1, g3;
    ASSERT_TRUE(Manager().TryGetQuest("G1", g1));
    ASSERT_TRUE(Manager().TryGetQuest("G3", g3));
    EXPECT_TRUE(g1->IsTracking());  // a started sub-quest tracks itself
    // Starting G3 made it track itself as well, so it is released by hand to leave G1 as the one
    // tracked quest when the journal opens.
    g3->StopTracking();
    Open();
    // A tracked quest's entry is marked; being selected, the button to track it stays hidden.
    EXPECT_TRUE(Shown(ViewOf("G1"), "Track"));
    EXPECT_FALSE(Shown(ViewOf("G3"), "Track"));
    EXPECT_FALSE(trackButton->GameObject()->ActiveSelf());

    // G3 is started but not tracked, the one combination in which selecting an entry shows the
    // track button.
    ViewOf("G3")->Click();
    EXPECT_EQ(presenter->SelectedGlobalQuestView(), ViewOf("G3"));
    EXPECT_FALSE(Shown(ViewOf("G1"), "Selected"));
    EXPECT_TRUE(trackButton->GameObject()->ActiveSelf());
    trackButton->Click();
    EXPECT_TRUE(g3->IsTracking());
    EXPECT_TRUE(Shown(ViewOf("G3"), "Track"));
    EXPECT_FALSE(trackButton->GameObject()->ActiveSelf());
    EXPECT_EQ(presenter->TrackedGlobalQuest(), g3);
    // d1 has no text in the table, so the task label shows its key; after G1 is tracked again it
    // shows the text of a1.
    EXPECT_EQ(label->GetText(), "Quest.Task.d1");

    // G1 has to be untracked, or selecting it would leave the track button hidden.
    g1->StopTracking();
    ViewOf("G1")->Click();
    trackButton->Click();  // the former tracked quest lets go
    EXPECT_TRUE(g1->IsTracking());
    EXPECT_FALSE(g3->IsTracking());
    EXPECT_FALSE(Shown(ViewOf("G3"), "Track"));
    EXPECT_EQ(label->GetText(), "Step one");

    presenter->TrackGlobalQuest(nullptr);  // nothing selected or registered: nothing happens
    EXPECT_EQ(presenter->TrackedGlobalQuest(), g1);
}

TEST_F(QuestJournalTest, StepsOfTheShownSubQuestListLaterOnesAboveAndGrowOnTopAsTheyComplete) {
    Build();
    Start();
    Manager().StartGlobalQuest("G1");
    // Two steps are finished before opening, so a3 is current and a4 is not reached: the list is
    // a3, a2+, a1+ with no a4.
    LocationQuestOf("a1")->Complete();
    LocationQuestOf("a2")->Complete();
    Open();
    const auto view = ViewOf("G1");
    EXPECT_EQ(Rows(view), (std::vector<std::string>{"S1"}));  // S2 is not reached
    EXPECT_EQ(StepRows(), (std::vector<std::string>{"a3", "a2+", "a1+"}));

    // This time the journal is already open, so the new row has to arrive through the quest's own
    // notifications, without reopening.
    LocationQuestOf("a3")->Complete();
    EXPECT_EQ(StepRows(), (std::vector<std::string>{"a4", "a3+", "a2+", "a1+"}));

    // A row shows its sub-quest again; one not begun lists its first step alone.
    view->SubQuestViews()[0].second->Click();
    EXPECT_EQ(presenter->SelectedSubQuestView(), view->SubQuestViews()[0].second);
    EXPECT_EQ(StepRows(), (std::vector<std::string>{"a4", "a3+", "a2+", "a1+"}));
    // The row of S2 is still hidden and cannot be clicked, so its sub-quest is selected through
    // the presenter directly.
    presenter->SelectSubQuest(view->SubQuestViews()[1].first);
    EXPECT_EQ(StepRows(), (std::vector<std::string>{"b1"}));
    EXPECT_EQ(title->GetText(), "Quest.S2");

    // The last step done: the next sub-quest's row shows and the finished one is marked.
    LocationQuestOf("a4")->Complete();
    EXPECT_EQ(Rows(view), (std::vector<std::string>{"S1", "S2"}));
    EXPECT_TRUE(Child(view->SubQuestViews()[0].second->GameObject(), "Done")->ActiveSelf());
    EXPECT_FALSE(Child(view->SubQuestViews()[1].second->GameObject(), "Done")->ActiveSelf());
}

TEST_F(QuestJournalTest, AStepCompletedInTheMiddleMovesTheNextRowToTheTop) {
    Build();
    Start();
    Manager().StartGlobalQuest("G1");
    LocationQuestOf("a1")->Complete();
    Open();
    EXPECT_EQ(StepRows(), (std::vector<std::string>{"a2", "a1+"}));
    LocationQuestOf("a2")->Complete();
    EXPECT_EQ(StepRows(), (std::vector<std::string>{"a3", "a2+", "a1+"}));
    // StepRows skips inactive children; this check reads the container itself, so it also proves
    // that no hidden row sits above a3.
    EXPECT_EQ(steps->GameObject()->ChildObjects().front()->GetComponent<LocationQuestView>()->LocationQuest()->Id(), "a3");
}

TEST_F(QuestJournalTest, ACompletedQuestsEntryLeavesTheListOnceSoItsPooledObjectServesTheNextQuestAlone) {
    Build();
    Start();
    Manager().StartGlobalQuest("G1");
    Manager().StartGlobalQuest("G2");
    Open();
    // Kept so that the object can be compared after G2 has left the list, when ViewOf can no
    // longer find it.
    const auto g2View = ViewOf("G2");
    // G2 is the selected entry when it ends, so the presenter has to give up a selected view and
    // not just a listed one.
    ViewOf("G2")->Click();
    LocationQuestOf("c1")->Complete();  // G2 ends, G3 starts while the journal is open
    EXPECT_EQ(Listed(), (std::vector<std::string>{"G1", "G3"}));
    EXPECT_EQ(ViewOf("G3"), g2View);  // the same pooled object, registered once, for G3 only
    // G3 tracks itself, so its new entry is selected with its current sub-quest on the right.
    EXPECT_EQ(presenter->SelectedGlobalQuestView(), ViewOf("G3"));
    EXPECT_EQ(title->GetText(), "Quest.U1");
    // The older entry still selects its own quest after the pooled view changed hands.
    ViewOf("G1")->Click();
    EXPECT_EQ(title->GetText(), "Depot");

    toggles[1]->SetIsOn(true);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"G2"}));
}

// The journal as the battle HUD carries it: the HUD's quest button opens it on the scene's quests.
class AuthoredJournalTest : public QuestSceneTest {};

TEST_F(AuthoredJournalTest, TheBattleHudsQuestButtonOpensTheJournalOnTheScenesQuests) {
    // No text table is loaded in this test, so the name keys set below are what the entry's title
    // is expected to show.
    auto config = Global("G1", {Sub("S1", {Location("a1"), Location("a2")})});
    config->Name_LocalizationKey = "Quest.G1";
    config->QuestConfigs[0]->Name_LocalizationKey = "Quest.S1";
    BuildScene({config});
    Engine::AssetDatabase assets{std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets")};
    const auto authored = assets.Load<Engine::ObjectTemplate>("Templates/UI/BattleHud.json");
    // On a failed load the captured log is printed with the assertion, which tells why the asset
    // could not be read.
    ASSERT_NE(authored, nullptr) << testing::PrintToString(log->Messages());
    // The HUD is instantiated before FindScreens runs, so that its own screen exists when the
    // service looks for screens.
    const auto hud = authored->Instantiate();
    auto screens = std::make_shared<Game::Gameplay::UIService>();
    screens->FindScreens();
    GameContextAPI::AddUIService(*context, screens);
    StartScene();
    StartGame();
    Manager().StartGlobalQuest("G1");
    // With a1 finished and a2 current, two step rows are expected on the right further down.
    LocationQuestOf("a1")->Complete();

    const auto presenter = hud->GetComponentInChildren<GlobalQuestViewPresenter>(true);
    ASSERT_NE(presenter, nullptr);
    // The window is taken as the first child of the presenter's object, so the order of children
    // in the asset matters to this test.
    const auto window = presenter->GameObject()->ChildObjects().front();
    EXPECT_FALSE(window->ActiveSelf());
    FindButton(hud, "QuestButton")->Click();
    Step();
    // The HUD hides its canvases, not itself, so the journal under it stays on show.
    EXPECT_TRUE(window->ActiveInHierarchy());
    // ActiveSelf would not do here: the button is hidden through a parent, which only the
    // hierarchy check sees.
    EXPECT_FALSE(Find(hud, "QuestButton")->ActiveInHierarchy());
    ASSERT_EQ(presenter->QuestViews().size(), 1u);
    const auto& entry = presenter->QuestViews()[0].second;
    EXPECT_EQ(Child(entry->GameObject(), "Title")->GetComponent<Engine::UI::Text>()->GetText(), "Quest.G1");
    ASSERT_EQ(entry->SubQuestViews().size(), 1u);
    EXPECT_TRUE(entry->SubQuestViews()[0].second->GameObject()->ActiveSelf());
    int shownSteps = 0;
    // The container may hold inactive rows, so the active ones are counted instead of comparing
    // the number of children.
    for (const auto& step : Find(hud, "Steps")->ChildObjects()) shownSteps += step->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shownSteps, 2);

    FindButton(hud, "CloseButton")->Click();
    EXPECT_FALSE(window->ActiveSelf());
    Steps(60, 0.02f);  // the HUD's canvases fade back in
    EXPECT_TRUE(Find(hud, "QuestButton")->ActiveInHierarchy());
}

} // namespace
